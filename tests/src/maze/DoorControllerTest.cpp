/*
 * Swings a door leaf through simulated time and checks its yaw, its state flags and its log
 * messages. The fixture makes a frame that carries the controller and a child leaf that is the
 * part turned. Tests call OpenDoor, let the runner advance, then read the leaf's local yaw, which
 * shows where the door is in its cycle of opening, waiting and closing.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/maze/DoorController.h"

namespace satchel {
namespace {

class DoorControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        auto* frame = GameObject::Create("Door");
        frame->tag = "Door";
        leaf = GameObject::Create("Leaf", frame->transform())->transform();
        door = frame->AddComponent<DoorController>();
        door->doorToRotate = leaf;
        runner.Step();
    }
    float Yaw() const { return leaf->localEulerAngles().y; }
    HeadlessRunner runner{0.05f};
    Transform* leaf = nullptr;
    DoorController* door = nullptr;
};

TEST_F(DoorControllerTest, UsingTwiceOpensOnceAndTheDoorStaysOpen) {
    door->OpenDoor();
    // Puts the second call in the middle of the swing, where it must not start another: the
    // opening is logged once.
    runner.Step(5);
    door->OpenDoor();
    runner.RunFor(1.2f);
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(door->isRotating);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_EQ(Log::Count("门已打开！"), 1);
    // Automatic closing was not switched on, so a long wait must leave the yaw at 90.
    runner.RunFor(15.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
}

TEST_F(DoorControllerTest, ADoorWithoutALeafSaysSoAndStaysShut) {
    door->doorToRotate = nullptr;
    door->OpenDoor();
    runner.RunFor(1.2f);
    EXPECT_TRUE(Log::Contains("doorToRotate", LogLevel::Warning));
    // Both flags must stay false; a door left marked as rotating would look busy with no swing to
    // end it.
    EXPECT_FALSE(door->isOpen);
    EXPECT_FALSE(door->isRotating);
}

TEST_F(DoorControllerTest, AutomaticDoorCyclesBackToItsTurnedStartAndCannotBeReopenedMeanwhile) {
    // The start is turned on purpose: opening goes to 30 - 90 = -60, read back as 300, and closing
    // must return to 30, not to 0.
    leaf->SetLocalEulerAngles({0, 30, 0});
    door->isAutoClose = true;
    door->autoCloseDelay = 2.0f;
    door->rotationAngle = -90.0f;
    door->OpenDoor();
    // The times add up: the swing is over by 1.1, the two-second wait by 3.1, and the closing
    // swing by 4.2.
    runner.RunFor(1.1f);
    EXPECT_NEAR(Yaw(), 300.0f, 1e-3f);
    EXPECT_TRUE(Log::Contains("自动门：将在 2 秒后关闭..."));
    door->OpenDoor();  // waiting to close: ignored
    runner.RunFor(2.0f);
    EXPECT_TRUE(Log::Contains("自动门：开始关闭..."));
    door->OpenDoor();  // closing: ignored
    EXPECT_TRUE(door->isRotating);
    runner.RunFor(1.1f);
    EXPECT_FALSE(door->isRotating);
    EXPECT_FALSE(door->isOpen);
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    EXPECT_EQ(Log::Count("门已打开！"), 1);
    EXPECT_TRUE(Log::Contains("自动门：已关闭。"));
    // Once shut, the door accepts a call again, unlike during the wait and the closing swing.
    door->OpenDoor();
    EXPECT_TRUE(door->isRotating);
}

TEST_F(DoorControllerTest, SwingTakesTheRotationTime) {
    door->OpenDoor();
    runner.RunFor(0.5f);
    // A full swing of 90 degrees in one second moves 4.5 degrees per 0.05 step, so the tolerance
    // of 5 allows for one step more or less.
    EXPECT_NEAR(Yaw(), 45.0f, 5.0f);
    EXPECT_TRUE(door->isRotating);
}

}  // namespace
}  // namespace satchel
