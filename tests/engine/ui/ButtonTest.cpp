/*
 * Drives a button with simulated mouse input and checks its click listeners, its state and the
 * tint of its image. The fixture puts a 200 by 80 button in the middle of a holder panel, so a
 * group on the holder can act on it from above. Input is only queued by the Input calls; the
 * button reacts when the runner steps. Tint tests must therefore run frames for longer than the
 * fade before they compare colours exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakePanel;

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        RectTransform* canvas = MakeCanvas();
        holder = MakePanel("Holder", canvas, {0, 0}, {600, 600});
        RectTransform* rect = MakePanel("OK", holder, {0, 0}, {200, 80});
        button = rect->gameObject()->AddComponent<Button>();
        image = rect->GetComponent<Image>();
        runner.Step();
    }
    // The point is the centre of the button. Press and release get a frame each, so the button
    // sees them one after the other.
    void Click() {
        Input::MoveMouse({960, 540});
        Input::PressMouseButton(MouseButton::Left);
        runner.Step();
        Input::ReleaseMouseButton(MouseButton::Left);
        runner.Step();
    }

    RectTransform* holder = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    HeadlessRunner runner;
};

TEST_F(ButtonTest, ListenerCanReplaceTheListenersDuringAClick) {
    std::vector<std::string> calls;
    button->onClick.Subscribe(*button, [&] {
        calls.push_back("first");
        // Clears the list that holds this very listener, which then goes on using its captures.
        // The event must keep it alive until it returns.
        button->onClick.Clear();
        button->onClick.Subscribe(*button, [&] { calls.push_back("replacement"); });
    });
    button->onClick.Subscribe(*button, [&] { calls.push_back("removed before its turn"); });
    Click();
    // The second listener was removed before its turn, and the replacement has to wait for the
    // next click.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "replacement"}));
}

TEST_F(ButtonTest, DoesNotClickWhenItOrAGroupAboveIsNotInteractable) {
    int clicks = 0;
    button->onClick.Subscribe(*button, [&] { ++clicks; });
    button->interactable = false;
    Click();
    // A direct call must be refused just like a click by pointer.
    button->Press();
    // Made interactable again first, so that only the group above can stop the next click.
    button->interactable = true;
    holder->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Click();
    EXPECT_EQ(clicks, 0);
    holder->GetComponent<CanvasGroup>()->interactable = true;
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintFadesToTheColourOfEachState) {
    button->colors.fadeDuration = 0.1f;
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    Input::MoveMouse({960, 540});
    // Two frames are less than the fade of 0.1 seconds, so the tint lies strictly between both
    // colours.
    runner.Step(2);
    Color halfway = image->tint();
    EXPECT_LT(halfway.r, 1.0f);
    EXPECT_GT(halfway.r, button->colors.highlightedColor.r);
    runner.RunFor(0.1f);
    EXPECT_EQ(image->tint(), button->colors.highlightedColor);

    Input::PressMouseButton(MouseButton::Left);
    runner.RunFor(0.2f);
    EXPECT_EQ(button->currentState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);

    // The mouse button is still held over it here, so the disabled state has to win over the
    // pressed one.
    button->interactable = false;
    runner.RunFor(0.2f);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, NewColoursForTheShownStateAreTakenUp) {
    button->colors.fadeDuration = 0.1f;
    const Color marked{1.0f, 0.8f, 0.2f, 1.0f};
    // The state stays Normal throughout, so the tint must follow the colour without a change of
    // state to set it off.
    button->colors.normalColor = marked;
    runner.RunFor(0.2f);
    EXPECT_EQ(image->tint(), marked);
}

TEST_F(ButtonTest, PressedButtonStaysSelectedUntilAPressElsewhere) {
    Click();
    // Off the button, which covers x 860 to 1060, so that hovering no longer decides the state.
    Input::MoveMouse({100, 100});
    runner.Step();
    EXPECT_EQ(button->currentState(), Selectable::SelectionState::Selected);
    Input::PressMouseButton(MouseButton::Left);
    runner.Step();
    EXPECT_EQ(button->currentState(), Selectable::SelectionState::Normal);
}

}  // namespace
}  // namespace satchel
