/*
 * Tweens the position, rotation and scale of a small hierarchy and checks the transforms after a
 * given number of 0.1 s frames. The child sits under a parent moved to x = 10, so world and local
 * positions differ by 10 and a mix-up of the two spaces shows. The last two tests cover a null
 * transform and an object destroyed in mid-tween.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/tween/Tweens.h"

namespace satchel {
namespace {

// Compares each axis separately, so a failure tells which one is off; the reported line is in this
// helper, not in the calling test.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        parent = GameObject::Create("parent")->transform();
        parent->SetPosition({10, 0, 0});
        child = GameObject::Create("child", parent)->transform();
    }

    Transform* parent = nullptr;
    Transform* child = nullptr;
    HeadlessRunner runner{0.1f};
};

TEST_F(TransformTweenTest, MovesInWorldOrParentSpace) {
    Tweens::Move(child, {12, 0, 4}, 1.0f).SetEase(Ease::Linear);
    runner.Step(5);
    // The child starts at world x = 10, so halfway to 12 is 11. At the end its local x is 12 - 10
    // = 2.
    ExpectNear(child->position(), {11, 0, 2});
    runner.Step(5);
    ExpectNear(child->localPosition(), {2, 0, 4});

    Tweens::LocalMove(child, {0, 6, 0}, 0.5f);
    runner.Step(5);
    ExpectNear(child->position(), {10, 6, 0});
}

TEST_F(TransformTweenTest, AxisMovesLeaveTheOtherAxesAlone) {
    child->SetLocalPosition({1, 2, 3});
    Tweens::LocalMoveX(child, 5.0f, 0.5f);
    Tweens::MoveY(child, -4.0f, 0.5f);
    runner.Step(5);
    // Both tweens run on one transform, so neither may write back a whole stored position. MoveY
    // works in world space; the parent is at y = 0 and unrotated, so local y is also -4.
    ExpectNear(child->localPosition(), {5, -4, 3});
}

TEST_F(TransformTweenTest, RotatesTheShortWayByDefault) {
    parent->SetEulerAngles({0, 350, 0});
    Tweens::Rotate(parent, Vec3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    runner.Step(5);
    // From 350 to 10 the short way is 20 degrees through 0, so halfway is no rotation.
    // Interpolating the plain numbers would pass through 180.
    EXPECT_LT(Quat::Angle(parent->rotation(), Quat::identity()), 1e-2f);
    runner.Step(5);
    EXPECT_NEAR(parent->eulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TransformTweenTest, BeyondThreeSixtyTurnsThroughTheEulerAngles) {
    Tweens::LocalRotate(child, Vec3(0, 720, 0), 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    runner.Step(3);
    // 0.3 * 720 = 216. As a plain orientation 720 equals 0, so the short way would not turn at
    // all.
    EXPECT_NEAR(child->localEulerAngles().y, 216.0f, 1e-2f);
    runner.Step(4);
    EXPECT_NEAR(child->localEulerAngles().y, 144.0f, 1e-2f);  // 504 degrees
}

TEST_F(TransformTweenTest, RotatesToAQuaternion) {
    Quat end = Quat::LookRotation({1, 1, 0});
    Tweens::Rotate(child, end, 0.4f).SetEase(Ease::InOutSine);
    runner.Step(4);
    // Compared by angle because a quaternion and its negative are the same rotation.
    EXPECT_LT(Quat::Angle(child->rotation(), end), 1e-2f);
}

TEST_F(TransformTweenTest, IncrementalRotationKeepsTurningTheSameWay) {
    Tweens::LocalRotate(child, Vec3(0, 0, 90), 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    runner.Step(13);
    // The third play goes on from 180: 180 + 0.6 * 90 = 234. Taking the short way to the total of
    // 270 would turn backwards by 90.
    EXPECT_NEAR(child->localEulerAngles().z, 234.0f, 1e-2f);  // 2.6 plays of 90 degrees
    runner.Step(2);
    EXPECT_NEAR(child->localEulerAngles().z, 270.0f, 1e-2f);
}

TEST_F(TransformTweenTest, ScalesUniformlyOrPerAxis) {
    Tweens::Scale(parent, 0.0f, 0.5f);
    Tweens::Scale(child, Vec3(2, 3, 4), 0.5f).SetDelay(0.5f);
    runner.Step(5);
    ExpectNear(parent->localScale(), Vec3::zero());
    // The delay covers these five frames, so the child still has its initial scale while the
    // parent has already shrunk to zero.
    ExpectNear(child->localScale(), Vec3::one());
    runner.Step(5);
    ExpectNear(child->localScale(), {2, 3, 4});
}

TEST_F(TransformTweenTest, AMissingTransformIsOneErrorLineAndAnEmptyHandle) {
    Tween tween = Tweens::Move(nullptr, Vec3::one(), 1.0f);
    EXPECT_FALSE(tween.IsActive());
    // Stops the test here if the count is wrong; a null transform gives one log entry and
    // registers no tween.
    ASSERT_EQ(Log::captured().size(), 1u);
    EXPECT_TRUE(Log::Contains("[Tween] Move: the transform is missing.", LogLevel::Error));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweenTest, DestroyingTheObjectStopsItsTweensSilently) {
    Tween move = Tweens::Move(child, {0, 9, 0}, 1.0f);
    Tween spin = Tweens::LocalRotate(child, Vec3(0, 90, 0), 1.0f);
    runner.Step(2);
    EXPECT_TRUE(Tweens::IsTweening(child));
    // Destroying the parent takes the child with it, so both tweens lose their target although
    // neither was made on the parent. The test does not use child after this.
    Destroy(parent->gameObject());
    runner.Step(10);
    EXPECT_FALSE(move.IsActive() || spin.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(Log::captured().empty());
}

}  // namespace
}  // namespace satchel
