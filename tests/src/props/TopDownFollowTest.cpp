#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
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

}  // namespace
}  // namespace satchel
