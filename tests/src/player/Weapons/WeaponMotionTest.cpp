// The weapon's motion: the kick, the reload pose and the walking bob its animator plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "src/player/WeaponMotion.h"

namespace satchel {
namespace {

class WeaponMotionTest : public ::testing::Test {
protected:
    // The rest position is off the origin and set before the first frame, so the tests notice a
    // motion that would pull the weapon to zero instead of moving it around its rest pose.
    void SetUp() override {
        ResetEngineState();
        GameObject* weapon = GameObject::Create("Weapon");
        weapon->transform()->SetLocalPosition(rest);
        animator = weapon->AddComponent<Animator>();
        animator->controller = WeaponMotion().Controller();
        runner.Step();
    }
    Vec3 position() const { return animator->transform()->localPosition(); }
    // The y part of this unit vector is the sine of the upward tilt: 0.05 is about 3 degrees up
    // and -0.4 about 24 degrees down.
    Vec3 muzzle() const { return animator->transform()->forward(); }

    const Vec3 rest{0.3f, -0.2f, 0.5f};
    Animator* animator = nullptr;
    HeadlessRunner runner;
};

TEST_F(WeaponMotionTest, FireKicksBackAndUpThenSettles) {
    animator->SetTrigger("isFIRE");
    runner.Step(2);
    EXPECT_FALSE(animator->IsTriggerSet("isFIRE"));
    EXPECT_LT(position().z, rest.z - 0.02f);
    EXPECT_GT(muzzle().y, 0.05f);
    runner.RunFor(0.5f);
    EXPECT_NEAR(Vec3::Distance(position(), rest), 0.0f, 1e-4f);
    EXPECT_NEAR(muzzle().y, 0.0f, 1e-4f);
}

// The trigger's pose ends by itself: lowered at 1 second, back by 2.5. The flag holds the pose for
// as long as it is set, here past 4 seconds, and the weapon rises after it is cleared.
TEST_F(WeaponMotionTest, ReloadLowersTheWeaponForTheReloadTimeOrWhileTheFlagIsSet) {
    animator->SetTrigger("Reload");
    runner.RunFor(1.0f);
    EXPECT_LT(position().y, rest.y - 0.15f);
    EXPECT_LT(muzzle().y, -0.4f);
    runner.RunFor(1.5f);
    EXPECT_NEAR(position().y, rest.y, 1e-3f);

    animator->SetBool("isReloading", true);
    runner.RunFor(4.0f);
    EXPECT_LT(position().y, rest.y - 0.15f);
    animator->SetBool("isReloading", false);
    runner.RunFor(1.0f);
    EXPECT_NEAR(position().y, rest.y, 1e-3f);
}

TEST_F(WeaponMotionTest, ReloadByTriggerAndFlagTogetherLowersOnlyOnce) {
    animator->SetTrigger("Reload");
    animator->SetBool("isReloading", true);
    runner.RunFor(1.0f);
    // Had the two requests added up, the weapon would sit at twice reloadDrop below its rest
    // height.
    EXPECT_NEAR(position().y, rest.y - WeaponMotion().reloadDrop, 1e-3f);
}

TEST_F(WeaponMotionTest, MovingBobsTheWeaponAndStoppingReturnsItToRest) {
    animator->SetBool("isMoving", true);
    float lowest = rest.y;
    float widest = 0.0f;
    // The bob swings around the rest pose, so a single frame might catch it near the middle; the
    // extremes over 90 frames show its reach.
    for (int frame = 0; frame < 90; ++frame) {
        runner.Step();
        lowest = std::min(lowest, position().y);
        widest = std::max(widest, std::abs(position().x - rest.x));
    }
    EXPECT_LT(lowest, rest.y - 0.008f);
    EXPECT_GT(widest, 0.006f);
    animator->SetBool("isMoving", false);
    runner.RunFor(1.5f);
    EXPECT_NEAR(Vec3::Distance(position(), rest), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace satchel
