#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "src/props/TopDownFollow.h"

namespace satchel {
namespace {

TEST(TopDownFollowTest, StaysAboveItsTargetLookingDownWithNorthUpWhateverTheTargetDoes) {
    ResetEngineState();
    auto* target = GameObject::Create("Avatar")->transform();
    auto* follow = GameObject::Create("MapCamera")->AddComponent<TopDownFollow>();
    follow->target = target;
    follow->height = 4.5f;
    HeadlessRunner runner;
    target->SetPositionAndRotation({3, 0, -2}, Quat::Euler(0, 250, 0));
    runner.Step();
    Transform* camera = follow->transform();
    EXPECT_EQ(camera->position(), (Vec3{3, 4.5f, -2}));
    EXPECT_NEAR(camera->forward().y, -1.0f, 1e-5f);
    EXPECT_NEAR(camera->up().z, 1.0f, 1e-5f);  // world +z at the top of the view
    EXPECT_NEAR(camera->right().x, 1.0f, 1e-5f);
}

// The view slides along the edges of its area instead of showing what lies beyond; an area
// narrower than the view is centred.
TEST(TopDownFollowTest, KeepsAnOrthographicViewInsideItsBounds) {
    // The view reaches 2 units above and below its centre and 2 × aspect to either side; the
    // expected x is `x` plus `halfWidths` of those.
    struct Case {
        Vec3 target;
        Rect bounds;
        float x;
        float halfWidths;
        float z;
    };
    const Case cases[] = {
        {{5, 0, 5}, {0, 0, 10, 10}, 5, 0, 5},
        {{0.5f, 0, 0.5f}, {0, 0, 10, 10}, 0, 1, 2},
        {{9.5f, 0, 9.5f}, {0, 0, 10, 10}, 10, -1, 8},
        {{0, 0, 5}, {-1, 0, 3, 10}, 0.5f, 0, 5},
    };
    for (const Case& c : cases) {
        ResetEngineState();
        auto* target = GameObject::Create("Avatar")->transform();
        GameObject* map = GameObject::Create("MapCamera");
        auto* camera = map->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 2.0f;
        auto* follow = map->AddComponent<TopDownFollow>();
        follow->target = target;
        follow->bounds = c.bounds;
        target->SetPosition(c.target);
        HeadlessRunner runner;
        runner.Step();
        Vec3 at = map->transform()->position();
        float halfWidth = 2.0f * camera->aspect();
        EXPECT_NEAR(at.x, c.x + c.halfWidths * halfWidth, 1e-4f)
            << c.target.x << ", " << c.target.z;
        EXPECT_NEAR(at.z, c.z, 1e-4f) << c.target.x << ", " << c.target.z;
    }
}

}  // namespace
}  // namespace satchel
