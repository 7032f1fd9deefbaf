/*
 * Checks how raw input events become per-frame state. Tests queue events on an InputState, call
 * Latch once for each frame, and then read keys, buttons, touches and scroll. A press and release
 * of one key, button or finger queued together are spread over two latches, so a quick tap isn't
 * lost. The fixture's helpers build key and finger events; mouse events are built in the tests
 * themselves.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace satchel {
namespace {

class InputStateTest : public testing::Test {
protected:
    // This name hides the enum inside the fixture, hence satchel::Key for the parameter; Key::W
    // still works because lookup before :: skips functions.
    void Key(InputEvent::Kind kind, satchel::Key key) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        input.Queue(e);
    }
    void Finger(InputEvent::Kind kind, int finger, Vec2 position = {}) {
        InputEvent e;
        e.kind = kind;
        e.finger = finger;
        e.position = position;
        input.Queue(e);
    }
    InputState input;
};

TEST_F(InputStateTest, KeyIsDownInItsFirstFrameHeldUntilReleasedAndUpOnce) {
    Key(InputEvent::Kind::KeyPressed, Key::W);
    input.Latch();
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    input.Latch();
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    Key(InputEvent::Kind::KeyReleased, Key::W);
    input.Latch();
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetKey(Key::W));
    input.Latch();
    EXPECT_FALSE(input.GetKeyUp(Key::W));
}

TEST_F(InputStateTest, PressAndReleaseBetweenTwoFramesAreSeenInTwoFrames) {
    Key(InputEvent::Kind::KeyPressed, Key::R);
    Key(InputEvent::Kind::KeyReleased, Key::R);
    InputEvent click;
    // Its button stays at the default, which the checks below read as Left.
    click.kind = InputEvent::Kind::MouseButtonPressed;
    input.Queue(click);
    click.kind = InputEvent::Kind::MouseButtonReleased;
    input.Queue(click);
    input.Latch();
    EXPECT_TRUE(input.GetKeyDown(Key::R));
    EXPECT_FALSE(input.GetKeyUp(Key::R));
    // R's release waits for the next Latch, but it doesn't hold back the click queued after it.
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    input.Latch();
    EXPECT_TRUE(input.GetKeyUp(Key::R));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
}

TEST_F(InputStateTest, TouchGoesThroughItsPhasesWithItsMovement) {
    Finger(InputEvent::Kind::TouchBegan, 3, {100, 100});
    input.Latch();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].fingerId, 3);
    input.Latch();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    Finger(InputEvent::Kind::TouchMoved, 3, {110, 95});
    Finger(InputEvent::Kind::TouchMoved, 3, {120, 90});
    input.Latch();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    // Measured from the last latched position, not from the last event: (100, 100) to (120, 90)
    // gives (20, -10).
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(20, -10));
    Finger(InputEvent::Kind::TouchEnded, 3, {120, 90});
    input.Latch();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // An ended touch is listed for one frame and then dropped.
    input.Latch();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputStateTest, TouchThatBeganAndEndedBetweenFramesEndsInTheNextFrame) {
    Finger(InputEvent::Kind::TouchBegan, 0, {5, 5});
    Finger(InputEvent::Kind::TouchEnded, 0, {5, 5});
    Finger(InputEvent::Kind::TouchBegan, 1, {50, 50});
    input.Latch();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
    input.Latch();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Stationary);
}

TEST_F(InputStateTest, CanceledTouchKeepsItsLastPosition) {
    Finger(InputEvent::Kind::TouchBegan, 2, {30, 40});
    input.Latch();
    // Queued without a position, so the touch must keep (30, 40) from its start.
    Finger(InputEvent::Kind::TouchCanceled, 2);
    input.Latch();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(input.touches()[0].position, Vec2(30, 40));
}

TEST_F(InputStateTest, ScrollAddsUpWithinAFrameOnly) {
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::MouseScrolled;
    wheel.position = {0, 1};
    input.Queue(wheel);
    input.Queue(wheel);
    input.Latch();
    EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, 2));
    // The sum starts again for each frame, so without a new wheel event it is zero.
    input.Latch();
    EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, 0));
}

}  // namespace
}  // namespace satchel
