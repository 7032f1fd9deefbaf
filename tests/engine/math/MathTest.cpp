/*
 * Pins down the conventions of the vector, rotation and matrix types with small worked values:
 * angles in degrees, +z as forward, +x as right and +y as up. Most tests turn a known direction
 * and compare the components, since different angles can describe one rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/Mat4.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace satchel {
namespace {

void ExpectNear(Vec3 got, Vec3 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Exact halves go to the even side, so 1.5 and 2.5 both give 2, and -0.5 gives 0.
TEST(MathTest, RoundingSendsHalvesToTheEvenNeighbour) {
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {-0.5f, 0},
                                           {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (auto [value, want] : cases) EXPECT_EQ(Mathf::RoundToInt(value), want) << value;
}

// Positive yaw turns forward towards +x, positive pitch tips it down and positive roll lifts right
// towards up. A yaw of 30 gives (sin 30, 0, cos 30).
TEST(MathTest, YawFacesSinCosAndEulerAppliesZThenXThenY) {
    struct Case {
        Vec3 euler;
        Vec3 direction;  // applied to
        Vec3 want;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vec3::forward(), {1, 0, 0}},
        {{0, 30, 0}, Vec3::forward(), {0.5f, 0, 0.8660254f}},
        {{0, -90, 0}, Vec3::forward(), {-1, 0, 0}},
        {{90, 0, 0}, Vec3::forward(), {0, -1, 0}},
        {{0, 0, 90}, Vec3::right(), {0, 1, 0}},
        // Roll first, then pitch, then yaw: right rolls up, then yaw keeps it up.
        {{0, 90, 90}, Vec3::right(), {0, 1, 0}},
        // Pitch then yaw: forward tips down, then turns right.
        {{45, 90, 0}, Vec3::forward(), {0.7071068f, -0.7071068f, 0}},
    };
    for (const auto& c : cases) ExpectNear(Quat::Euler(c.euler) * c.direction, c.want);
}

TEST(MathTest, EulerAnglesReadBackInZeroTo360) {
    // A pitch of 350 must come back as 350, not as -10.
    const Vec3 cases[] = {{0, 270, 0}, {10, 20, 30}, {350, 5, 0}, {0, 0, 180}, {30, 200, 300}};
    for (Vec3 euler : cases) ExpectNear(Quat::Euler(euler).eulerAngles(), euler, 1e-2f);
    ExpectNear(Quat::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST(MathTest, LookRotationFacesTheDirection) {
    // The last direction points almost straight down, where it nearly lines up with a vertical up
    // vector.
    const Vec3 cases[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, -1, 0.001f}};
    for (Vec3 forward : cases)
        ExpectNear(Quat::LookRotation(forward) * Vec3::forward(), forward.normalized());
    ExpectNear(Quat::LookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0});
    // The second argument chooses the roll: up turns towards +x while forward stays +z.
    ExpectNear(Quat::LookRotation({0, 0, 1}, {1, 0, 0}) * Vec3::up(), {1, 0, 0});
}

TEST(MathTest, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quat from = Quat::identity();
    Quat to = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(Quat::Angle(from, Quat::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
    // A step of 200 exceeds the 90 degrees between the two, so it stops at the target.
    EXPECT_NEAR(Quat::Angle(to, Quat::RotateTowards(from, to, 200)), 0.0f, 1e-2f);
    EXPECT_NEAR(Quat::Angle(from, to), 90.0f, 1e-3f);
    ExpectNear(Quat::Slerp(from, to, 0.5f).eulerAngles(), {0, 45, 0});
}

TEST(MathTest, MoveTowardsAndAngles) {
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    EXPECT_NEAR(Vec3::Angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    // Takes the short way across zero, 20 rather than -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::Repeat360(-90), 270);
}

TEST(MathTest, MatricesComposeAndInvert) {
    Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.Inverse().MultiplyPoint3x4({3, 2, 3}), {0, 0, 1});
}

}  // namespace
}  // namespace satchel
