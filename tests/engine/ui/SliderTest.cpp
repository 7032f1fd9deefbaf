/*
 * Checks a slider's value rules, its fill graphic and its response to the pointer. The fixture
 * subscribes to the change event and collects the reported values in order, so tests can compare
 * both the final value and the notifications. Pointer input takes effect when the runner steps a
 * frame, while values set by code are checked at once.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakePanel;
using testing::MakeRect;

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        RectTransform* canvas = MakeCanvas();
        // A 400-wide bar: x 760..1160; the fill area is the whole bar.
        RectTransform* bar = MakePanel("HealthBar", canvas, {0, 0}, {400, 40});
        // Area and fill have no size of their own, so their anchors alone decide how much of the
        // bar they cover.
        RectTransform* area = MakeRect("Fill Area", bar, {0, 0}, {0, 0});
        area->SetAnchors(Vec2::zero(), Vec2::one());
        fill = MakePanel("Fill", area, {0, 0}, {0, 0});
        slider = bar->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->onValueChanged.Subscribe(*slider, [this](float v) { reported.push_back(v); });
        runner.Step();
    }

    RectTransform* fill = nullptr;
    Slider* slider = nullptr;
    std::vector<float> reported;
    HeadlessRunner runner;
};

// Raising the maximum and repeating 30 report nothing. 250 is clamped to 100, and lowering the
// maximum to 80 pulls the value down and reports that too. The silent 10 changes the value but not
// the list; 10 / 80 = 0.125.
TEST_F(SliderTest, ValueStaysInItsRangeAndReportsOnlyChanges) {
    slider->SetMaxValue(100);
    slider->SetValue(30);
    slider->SetValue(30);
    slider->SetValue(250);
    slider->SetMaxValue(80);
    slider->SetValueWithoutNotify(10);
    EXPECT_EQ(reported, (std::vector<float>{30, 100, 80}));
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.125f);
}

// The tie 2.5 goes to 2, not 3. The normalized 0.36 stands for 3.6 of 10 and becomes 4.
TEST_F(SliderTest, WholeNumbersRoundTheValue) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    slider->SetNormalizedValue(0.36f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

// A quarter of 400 puts the fill's right edge at 760 + 100 = 860. From right to left the upper
// anchor stays at 1 and the lower one moves.
TEST_F(SliderTest, FillShowsTheValueFromItsDirection) {
    slider->SetMaxValue(100);
    slider->SetValue(25);
    EXPECT_EQ(fill->anchorMax(), Vec2(0.25f, 1));
    EXPECT_NEAR(fill->GetWorldCorners()[2].x, 860, 1e-3f);
    slider->direction = Slider::Direction::RightToLeft;
    slider->SetValue(50);
    EXPECT_EQ(fill->anchorMin(), Vec2(0.5f, 0));
    EXPECT_EQ(fill->anchorMax(), Vec2(1, 1));
}

// The value is the pointer's share of the bar's width: (860 - 760) / 400 = 0.25, then 300 / 400 =
// 0.75. A drag past the end stays at 1. The last press would give 0.25 again if the slider still
// accepted input.
TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    Input::MoveMouse({860, 540});
    Input::PressMouseButton(MouseButton::Left);
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Input::MoveMouse({1060, 560});
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Input::MoveMouse({2000, 560});
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Input::ReleaseMouseButton(MouseButton::Left);
    runner.Step();
    slider->interactable = false;
    Input::MoveMouse({860, 540});
    Input::PressMouseButton(MouseButton::Left);
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

}  // namespace
}  // namespace satchel
