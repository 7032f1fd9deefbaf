// The scroll view: dragging, gliding on, the ends (clamped and elastic), the wheel and
// scrolling to a child.

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakePanel;
using testing::MakeRect;

class ScrollRectTest : public ::testing::Test {
protected:
    // A 400 × 400 window in the middle of the screen onto a list of 20 rows, 100 units each,
    // that starts at its top.
    void SetUp() override {
        ResetEngineState();
        RectTransform* viewport = MakePanel("Viewport", MakeCanvas(), {0, 0}, {400, 400});
        viewport->gameObject()->AddComponent<RectMask>();
        content = MakeRect("Content", viewport, {0, 0}, {400, 2000});
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 20; ++i)
            rows.push_back(MakePanel("Row", content, {0, 950 - 100.0f * i}, {400, 100}));
        scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        runner.Step();
    }

    float position() const { return content->anchoredPosition().y; }
    // Presses at `from`, moves by `by` in `frames` equal steps (one a frame), and lets go.
    void Drag(Vec2 from, Vec2 by, int frames) {
        Input::MoveMouse(from);
        Input::PressMouseButton(MouseButton::Left);
        runner.Step();
        for (int i = 1; i <= frames; ++i) {
            Input::MoveMouse(from + by * (static_cast<float>(i) / frames));
            runner.Step();
        }
        Input::ReleaseMouseButton(MouseButton::Left);
        runner.Step();
    }

    const Vec2 centre{960, 540};
    RectTransform* content = nullptr;
    std::vector<RectTransform*> rows;
    ScrollRect* scroll = nullptr;
    HeadlessRunner runner;
};

TEST_F(ScrollRectTest, ASlowDragMovesTheContentWithThePointerOnItsAxisOnly) {
    scroll->inertia = false;
    Drag(centre, {150, 300}, 30);
    EXPECT_NEAR(position(), 300, 0.5f);
    EXPECT_EQ(content->anchoredPosition().x, 0);
    runner.RunFor(1.0f);
    EXPECT_NEAR(position(), 300, 0.5f);  // no inertia: it stays where it was let go
}

TEST_F(ScrollRectTest, AFlickGlidesOnSlowingDownUntilItStops) {
    Drag(centre, {0, 300}, 6);
    float released = position();
    float speed = scroll->velocity().y;
    EXPECT_GT(speed, 500);
    runner.Step(10);
    EXPECT_GT(position(), released + 50);
    EXPECT_LT(scroll->velocity().y, speed);
    runner.RunFor(5.0f);
    EXPECT_EQ(scroll->velocity().y, 0);
    float stopped = position();
    runner.RunFor(0.5f);
    EXPECT_EQ(position(), stopped);
    EXPECT_LE(stopped, 1600);  // still within the list's end
}

TEST_F(ScrollRectTest, AClampedListStopsAtItsEndsWhateverPullsIt) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(centre, {0, -200}, 10);  // pulling the top of the list down
    EXPECT_EQ(position(), 0);
    Drag(centre, {0, 300}, 3);  // a flick towards the bottom end
    runner.RunFor(5.0f);
    Drag(centre, {0, 300}, 3);
    runner.RunFor(5.0f);
    EXPECT_FLOAT_EQ(position(), 1600);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, AnElasticEndGivesUnderThePullAndSpringsBack) {
    scroll->inertia = false;
    Input::MoveMouse(centre);
    Input::PressMouseButton(MouseButton::Left);
    runner.Step();
    for (int i = 1; i <= 10; ++i) {
        Input::MoveMouse(centre + Vec2{0, -20.0f * i});
        runner.Step();
    }
    float pulled = position();
    EXPECT_LT(pulled, -20);   // it gives ...
    EXPECT_GT(pulled, -200);  // ... less than the pointer moved
    Input::ReleaseMouseButton(MouseButton::Left);
    runner.Step(3);
    EXPECT_GT(position(), pulled);
    runner.RunFor(1.0f);
    EXPECT_NEAR(position(), 0, 1e-3f);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsByItsSensitivityAndNotPastTheEnds) {
    Input::MoveMouse(centre);
    Input::ScrollMouse({0, -2});  // two notches towards the bottom of the list
    runner.Step();
    EXPECT_FLOAT_EQ(position(), 2 * scroll->scrollSensitivity);
    Input::ScrollMouse({0, 5});
    runner.Step();
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollRectTest, ScrollingToAChildBringsItWhollyIntoViewByTheLeastMove) {
    scroll->ScrollTo(*rows[9]);        // row 9 spans 900..1000 below the top
    EXPECT_FLOAT_EQ(position(), 600);  // its bottom at the window's bottom
    scroll->ScrollTo(*rows[7]);        // already in view: nothing moves
    EXPECT_FLOAT_EQ(position(), 600);
    scroll->ScrollTo(*rows[2]);
    EXPECT_FLOAT_EQ(position(), 200);  // its top at the window's top
    scroll->ScrollTo(*rows[19]);
    EXPECT_FLOAT_EQ(position(), 1600);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-5f);  // the bottom end
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(position(), 0);
}

}  // namespace
}  // namespace satchel
