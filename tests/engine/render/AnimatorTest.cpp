// The animation controller stand-in: the triggers and flags of a controller its user
// describes, and the motions they drive.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"

namespace satchel {
namespace {

// A creature's controller: "Lunge" pushes it forward by its play time for half a second,
// "isCrouching" lowers it while set, blending in and out.
std::shared_ptr<const AnimatorController> CreatureController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorMotion lunge;
    lunge.trigger = "Lunge";
    lunge.holdSeconds = 0.5f;
    // The offset along z equals the seconds played, so a test can read the play time straight from
    // the position: 0.3 s puts the creature at z = 3.3.
    lunge.pose = [](float seconds) { return AnimatorPose{{0, 0, seconds}, {}}; };
    AnimatorMotion crouch;
    crouch.flag = "isCrouching";
    crouch.blendSeconds = 0.1f;
    // The pose is constant, so any change over time comes from the blend. The 90° turn about y
    // points forward, +z, along +x.
    crouch.pose = [](float) { return AnimatorPose{{0, -1, 0}, {0, 90, 0}}; };
    controller->motions = {lunge, crouch};
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        GameObject* creature = GameObject::Create("Creature");
        // A rest position away from the origin shows that poses are added to it rather than
        // replacing it.
        creature->transform()->SetLocalPosition(rest);
        animator = creature->AddComponent<Animator>();
        animator->controller = CreatureController();
        // One step with the controller in place and no parameter set, so tests begin with the
        // creature at rest.
        runner.Step();
    }
    Vec3 position() const { return animator->transform()->localPosition(); }

    const Vec3 rest{1.0f, 2.0f, 3.0f};
    Animator* animator = nullptr;
    HeadlessRunner runner;
};

TEST_F(AnimatorTest, ATriggerPlaysItsMotionForItsHoldTimeAndARepeatRestartsIt) {
    animator->SetTrigger("Lunge");
    runner.RunFor(0.3f);
    // Starting the motion uses up the trigger.
    EXPECT_FALSE(animator->IsTriggerSet("Lunge"));
    EXPECT_NEAR(position().z, rest.z + 0.3f, 0.02f);
    animator->SetTrigger("Lunge");
    runner.RunFor(0.1f);
    // Without a restart the motion would be 0.4 s in and the creature at rest.z + 0.4.
    EXPECT_NEAR(position().z, rest.z + 0.1f, 0.02f);
    runner.RunFor(0.5f);
    // 0.6 s after the restart the hold time of 0.5 s is over, and the creature is back at exactly
    // its rest position.
    EXPECT_EQ(position(), rest);
}

TEST_F(AnimatorTest, AFlagBlendsItsMotionInWhileSetAndOutAfter) {
    animator->SetBool("isCrouching", true);
    runner.Step();
    // After a single step the blend is less than half done, so the crouch must not snap in.
    EXPECT_GT(position().y, rest.y - 0.5f);
    // One second is ten times the blend time, so the pose is fully reached.
    runner.RunFor(1.0f);
    EXPECT_NEAR(position().y, rest.y - 1.0f, 1e-3f);
    EXPECT_NEAR(animator->transform()->forward().x, 1.0f, 1e-3f);
    animator->SetBool("isCrouching", false);
    runner.RunFor(1.0f);
    EXPECT_NEAR(Vec3::Distance(position(), rest), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, WithoutAControllerParametersAreKeptAndNothingMoves) {
    animator->controller = nullptr;
    EXPECT_FALSE(animator->hasController());
    animator->SetTrigger("Lunge");
    animator->SetBool("isCrouching", true);
    runner.Step(30);
    // With no controller nothing uses the trigger up. It stays set through 30 steps until
    // ResetTrigger clears it.
    EXPECT_TRUE(animator->IsTriggerSet("Lunge"));
    EXPECT_TRUE(animator->GetBool("isCrouching"));
    EXPECT_FALSE(animator->GetBool("never set"));
    EXPECT_EQ(position(), rest);
    animator->ResetTrigger("Lunge");
    EXPECT_FALSE(animator->IsTriggerSet("Lunge"));
}

TEST_F(AnimatorTest, TriggersTheControllerDoesNotKnowStaySet) {
    animator->SetTrigger("isFIRE");
    runner.Step(5);
    // Only a motion that names a trigger consumes it. An unmatched one stays readable, unlike
    // "Lunge" above.
    EXPECT_TRUE(animator->IsTriggerSet("isFIRE"));
    EXPECT_EQ(position(), rest);
}

}  // namespace
}  // namespace satchel
