/*
 * Checks that UI objects can be found by name and clicked from an input script. The script is
 * parsed, the UI lookup is installed into its callbacks, and the input system plays it while
 * frames are stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScriptedUi.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakePanel;

TEST(ScriptedUiTest, ClickTapsTheCentreOfTheNamedButton) {
    ResetEngineState();
    RectTransform* canvas = MakeCanvas();
    RectTransform* rect = MakePanel("Start Button", canvas, {300, -200}, {200, 80});
    int clicks = 0;
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->onClick.Subscribe(*button, [&] { ++clicks; });
    HeadlessRunner runner;
    runner.Step();

    // The screen's centre (960, 540) plus the panel's offset (300, -200). The name contains a
    // space, which the click command below has to keep.
    EXPECT_EQ(ScriptedUi::ScreenCentreOf("Start Button"), Vec2(1260, 340));
    Result<InputScript> script = InputScript::Parse("click Start Button\n", "test");
    ASSERT_TRUE(script.Ok()) << script.Error();
    InputScriptCallbacks callbacks;
    ScriptedUi::Install(callbacks);
    Input::PlayScript(std::move(script).Value(), callbacks);
    // Playing the script needs frames; three are enough for the press and release to count as
    // exactly one click.
    runner.Step(3);
    EXPECT_EQ(clicks, 1);
}

// Three ways to find nothing: an inactive object, an active one without a rectangle, and a name
// nobody has.
TEST(ScriptedUiTest, FindsOnlyActiveUiObjects) {
    ResetEngineState();
    RectTransform* hidden = MakePanel("Hidden", MakeCanvas(), {0, 0}, {10, 10});
    hidden->gameObject()->SetActive(false);
    GameObject::Create("Plain");
    EXPECT_FALSE(ScriptedUi::ScreenCentreOf("Hidden"));
    EXPECT_FALSE(ScriptedUi::ScreenCentreOf("Plain"));
    EXPECT_FALSE(ScriptedUi::ScreenCentreOf("Nobody"));
}

}  // namespace
}  // namespace satchel
