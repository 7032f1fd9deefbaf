// Editing a line's points, and where they are in the world.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace satchel {
namespace {

TEST(LineRendererTest, PointsAreSetOneByOneWithinThePolyline) {
    ResetEngineState();
    auto* line = GameObject::Create("Trail")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {1, 2, 3});
    line->SetPosition(1, {4, 5, 6});
    // The write is dropped: the count is still 2 afterwards.
    line->SetPosition(2, {9, 9, 9});  // outside: ignored
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (Vec3{4, 5, 6}));
    // An index below zero reads as the zero vector.
    EXPECT_EQ(line->GetPosition(-1), Vec3::zero());
    // Growing from 2 to 3 must show a zero point: the write to index 2 above was dropped, not kept
    // for later.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vec3::zero());
    // A negative count is taken as 0, which leaves an empty line.
    line->SetPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST(LineRendererTest, LocalPointsFollowTheObject) {
    ResetEngineState();
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    auto* line = holder->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 1, 0}});
    // World space is the default, so the points come back as set although the holder stands at x =
    // 10.
    std::vector<Vec3> asSet = {{0, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(line->WorldPositions(), asSet);
    line->useWorldSpace = false;
    // Now the points go through the holder's transform: (0, 1, 0) moved by (10, 0, 0) is (10, 1,
    // 0).
    std::vector<Vec3> moved = {{10, 0, 0}, {10, 1, 0}};
    EXPECT_EQ(line->WorldPositions(), moved);
}

}  // namespace
}  // namespace satchel
