/*
 * Shakes and punches a transform at 60 frames a second and checks how far it strays and where it
 * comes to rest. The fixture seeds Random and gives the body a start position and a turn of 30
 * degrees, so that returning home differs from returning to zero. Position tests mostly measure
 * through Stray, while rotation tests follow the largest angle from the rotation they began with.
 * The last test needs no world and checks the points of a punch directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"

namespace satchel {
namespace {

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // A fixed seed makes the random draws repeat, so the numeric bounds below hold on each
        // run.
        Random::InitState(7);
        body = GameObject::Create("body")->transform();
        body->SetLocalPosition(start);
        body->SetLocalEulerAngles({0, 30, 0});
    }

    struct Reach {
        Vec3 perAxis;    // largest distance from the start along each axis
        float distance;  // largest distance from the start
    };
    // How far the local position strays from `start` while running `frames`.
    Reach Stray(int frames) {
        Reach reach{Vec3::zero(), 0.0f};
        for (int i = 0; i < frames; ++i) {
            runner.Step();
            Vec3 offset = body->localPosition() - start;
            for (int axis = 0; axis < 3; ++axis)
                reach.perAxis[axis] = std::max(reach.perAxis[axis], std::fabs(offset[axis]));
            reach.distance = std::max(reach.distance, offset.magnitude());
        }
        return reach;
    }

    const Vec3 start{1, 2, 3};
    Transform* body = nullptr;
    HeadlessRunner runner{1.0f / 60.0f};
};

TEST_F(VibrationTest, APositionShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    const Vec3 strength{0.5f, 0.0f, 2.0f};
    int completions = 0;
    Tweens::ShakePosition(body, 1.0f, strength, 20, 90.0f, false).OnComplete([&] {
        ++completions;
    });
    // Sixty frames are the full second, so the checks after it see the finished shake.
    Vec3 largest = Stray(60).perAxis;
    EXPECT_LE(largest.x, strength.x + 1e-5f);
    // An axis without strength must not move at all, hence the exact comparison.
    EXPECT_EQ(largest.y, 0.0f);
    EXPECT_LE(largest.z, strength.z + 1e-5f);
    EXPECT_GT(largest.z, strength.z * 0.5f);  // it really shook
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(body->localPosition(), start);
}

TEST_F(VibrationTest, AFadingShakeDiesDownTowardsTheEnd) {
    Tweens::ShakePosition(body, 2.0f, 1.0f, 10);
    // The shake lasts 120 frames: the first 30 are measured, the middle 60 run unmeasured, and the
    // last 30 are measured again.
    float firstQuarter = Stray(30).distance;
    Stray(60);
    float lastQuarter = Stray(30).distance;
    EXPECT_GT(firstQuarter, 0.7f);
    EXPECT_LT(lastQuarter, 0.3f);
    EXPECT_EQ(body->localPosition(), start);
}

TEST_F(VibrationTest, AShakeAddsUpWithATweenOfAnotherAxis) {
    Tweens::LocalMoveX(body, 5.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::ShakePosition(body, 1.0f, Vec3(0.5f, 0.5f, 0.5f), 10, 90.0f, false);
    runner.Step(30);
    // The move alone is at 1 + 4 / 2 = 3 after half a second, and the shake may add at most its
    // strength of 0.5 either way.
    EXPECT_NEAR(body->localPosition().x, 3.0f, 0.5f + 1e-4f);  // the move carries on
    runner.Step(30);
    EXPECT_EQ(body->localPosition(), Vec3(5, start.y, start.z));
}

TEST_F(VibrationTest, AnEndlessRotationShakeRestartsFromTheStartEachCycle) {
    const Quat home = body->localRotation();
    Tween shake = Tweens::ShakeRotation(body, 0.5f, Vec3(1.5f, 0, 0.75f), 5, 90.0f, false)
                      .SetLoops(-1, LoopType::Restart);
    float largestAngle = 0.0f;
    // Ninety frames are 1.5 seconds, three cycles of 0.5. An offset carried from one cycle into
    // the next could push the angle past the bound.
    for (int i = 0; i < 90; ++i) {
        runner.Step();
        largestAngle = std::max(largestAngle, Quat::Angle(body->localRotation(), home));
    }
    EXPECT_GT(largestAngle, 0.5f);
    // The corner of the box is sqrt(1.5 * 1.5 + 0.75 * 0.75), about 1.68 degrees from home.
    EXPECT_LT(largestAngle, 1.7f);  // within the (1.5, 0, 0.75) degree box
    EXPECT_TRUE(shake.IsActive());
    shake.Complete();
    EXPECT_LT(Quat::Angle(body->localRotation(), home), 1e-3f);
}

TEST_F(VibrationTest, APunchSwingsOutAndReturnsExactlyToTheStart) {
    const Quat home = body->localRotation();
    Tweens::PunchRotation(body, Vec3(0, 0, 90), 0.5f, 10, 1.0f);
    float largestAngle = 0.0f;
    for (int i = 0; i < 30; ++i) {
        runner.Step();
        largestAngle = std::max(largestAngle, Quat::Angle(body->localRotation(), home));
    }
    // The frames need not land on the very peak of the swing, so a few degrees are allowed.
    EXPECT_NEAR(largestAngle, 90.0f, 3.0f);
    EXPECT_LT(Quat::Angle(body->localRotation(), home), 1e-3f);
    EXPECT_FALSE(Tweens::IsTweening(body));
}

TEST(VibrationPath, APunchAlternatesAndShrinksByItsElasticity) {
    auto points = Vibration::Punch(0.4f, Vec3(0, 0, 10), 10, 0.5f);
    // Stops the test here if the count is wrong, as the lines below index up to the fourth point.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].z, 10.0f);
    // The swings shrink as 1, 2/3, 1/3, 0, and those to the opposite side are also scaled by the
    // elasticity: -0.5 * 10 * 2/3 is about -3.33.
    EXPECT_FLOAT_EQ(points[1].z, -0.5f * 10.0f * 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(points[2].z, 10.0f / 3.0f);
    EXPECT_EQ(points[3], Vec3::zero());
    // The path sets out from zero, which is not in the list. Half of the first quarter is
    // therefore half of the first point.
    EXPECT_EQ(Vibration::Sample(points, 0.125f), Vec3(0, 0, 5));
}

}  // namespace
}  // namespace satchel
