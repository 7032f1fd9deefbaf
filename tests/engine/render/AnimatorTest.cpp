// The animation controller stand-in: triggers, flags and the weapon motion they drive.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/WeaponMotion.h"

namespace satchel {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        GameObject* weapon = GameObject::Create("Weapon");
        weapon->transform()->SetLocalPosition(rest);
        animator = weapon->AddComponent<Animator>();
        animator->controller = std::make_shared<WeaponMotion>();
        runner.Step();
    }
    Vec3 position() const { return animator->transform()->localPosition(); }
    Vec3 muzzle() const { return animator->transform()->forward(); }

    const Vec3 rest{0.3f, -0.2f, 0.5f};
    Animator* animator = nullptr;
    HeadlessRunner runner;
};

TEST_F(AnimatorTest, FireKicksBackAndUpThenSettles) {
    animator->SetTrigger("isFIRE");
    runner.Step(2);
    EXPECT_FALSE(animator->IsTriggerSet("isFIRE"));
    EXPECT_LT(position().z, rest.z - 0.02f);
    EXPECT_GT(muzzle().y, 0.05f);
    runner.RunFor(0.5f);
    EXPECT_NEAR(Vec3::Distance(position(), rest), 0.0f, 1e-4f);
    EXPECT_NEAR(muzzle().y, 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, ReloadLowersTheWeaponForTheReloadTimeOrWhileTheFlagIsSet) {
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

TEST_F(AnimatorTest, MovingBobsTheWeaponAndStoppingReturnsItToRest) {
    animator->SetBool("isMoving", true);
    float lowest = rest.y;
    float widest = 0.0f;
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

TEST_F(AnimatorTest, WithoutAControllerParametersAreKeptAndNothingMoves) {
    animator->controller = nullptr;
    EXPECT_FALSE(animator->hasController());
    animator->SetTrigger("isFIRE");
    animator->SetBool("isMoving", true);
    runner.Step(30);
    EXPECT_TRUE(animator->IsTriggerSet("isFIRE"));
    EXPECT_TRUE(animator->GetBool("isMoving"));
    EXPECT_FALSE(animator->GetBool("never set"));
    EXPECT_EQ(position(), rest);
    animator->ResetTrigger("isFIRE");
    EXPECT_FALSE(animator->IsTriggerSet("isFIRE"));
}

TEST_F(AnimatorTest, TriggersTheControllerDoesNotKnowStaySet) {
    animator->SetTrigger("Wave");
    runner.Step(5);
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));
    EXPECT_EQ(position(), rest);
}

}  // namespace
}  // namespace satchel
