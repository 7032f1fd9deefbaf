/*
 * Plays short text scripts through the engine's input and checks in which frame each command shows
 * up. Play parses the text and hands the commands and optional callbacks to Input; after that the
 * tests only step the runner, at 0.05 s a frame, and read Input's state. Commands run in order,
 * each starting after the one before has finished. Finding a UI object, taking a screenshot and
 * quitting go through callbacks that the tests supply.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace satchel {
namespace {

class InputScriptPlayerTest : public testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }

    // A parse error ends Play at the assertion, before Value() is read; ASSERT_TRUE needs a void
    // function for that return.
    void Play(const char* text, InputScriptCallbacks callbacks = {}) {
        Result<InputScript> script = InputScript::Parse(text, "test");
        ASSERT_TRUE(script.Ok()) << script.Error();
        Input::PlayScript(std::move(script).Value(), std::move(callbacks));
    }

    HeadlessRunner runner{0.05f};
};

TEST_F(InputScriptPlayerTest, KeyAndTapGoDownInOneFrameAndUpInTheNext) {
    Play("key W\ntap 100 200\n");
    runner.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    runner.Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    // The tap waits for the key's release: W takes frames 1 and 2, the mouse button frames 3 and
    // 4.
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Left));
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(Input::isPlayingScript());
}

TEST_F(InputScriptPlayerTest, WaitLetsGameTimePassBeforeTheNextCommand) {
    Play("wait 0.5\nkey Space\n");
    // Ten frames of 0.05 s use up the half second; the key goes down in the eleventh, at 0.55 s.
    runner.Step(10);
    EXPECT_FALSE(Input::GetKey(Key::Space));
    runner.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_NEAR(Time::time, 0.55f, 1e-4f);
}

TEST_F(InputScriptPlayerTest, FramesLetsThatManyFramesPass) {
    Play("frames 3\ndown Escape\n");
    runner.Step(3);
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    runner.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

TEST_F(InputScriptPlayerTest, DragPressesMovesOverItsDurationThenReleases) {
    Play("drag 0 0 100 0 0.2\n");
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::mousePosition(), Vec2(0, 0));
    std::vector<float> xs;
    // 0.2 s is four frames of 0.05 s, so each moves the pointer 25 units; the press frame stays at
    // the start and the release gets a frame of its own.
    for (int i = 0; i < 4; ++i) {
        runner.Step();
        EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
        xs.push_back(Input::mousePosition().x);
    }
    EXPECT_NEAR(xs[0], 25, 0.1f);
    EXPECT_NEAR(xs[1], 50, 0.1f);
    EXPECT_NEAR(xs[2], 75, 0.1f);
    // The last move lands exactly on the target, so there is no tolerance here.
    EXPECT_EQ(xs[3], 100);
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 0));
}

TEST_F(InputScriptPlayerTest, ClickTapsTheCentreTheProgramFinds) {
    InputScriptCallbacks callbacks;
    callbacks.locate = [](std::string_view name) -> std::optional<Vec2> {
        if (name == "OK Button") return Vec2(640, 360);
        return std::nullopt;
    };
    Play("click OK Button\n", callbacks);
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::mousePosition(), Vec2(640, 360));
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
}

TEST_F(InputScriptPlayerTest, ClickOnAMissingObjectLogsTheLineAndQuitsWithFailure) {
    int status = -1;
    InputScriptCallbacks callbacks;
    callbacks.locate = [](std::string_view) { return std::optional<Vec2>(); };
    callbacks.quit = [&status](int s) { status = s; };
    Play("wait 0\nclick Nowhere\nkey W\n", callbacks);
    runner.Step(2);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(
        Log::Contains("input script line 2: no active UI object named 'Nowhere'", LogLevel::Error));
    EXPECT_FALSE(Input::GetKey(Key::W));
}

TEST_F(InputScriptPlayerTest, ScreenshotAndQuitActInTheFrameTheScriptReached) {
    std::vector<std::string> events;
    InputScriptCallbacks callbacks;
    callbacks.screenshot = [&](const std::string& file) {
        events.push_back("shot " + file + " @" + std::to_string(Time::frameCount));
    };
    callbacks.quit = [&](int status) {
        events.push_back("quit " + std::to_string(status) + " @" +
                         std::to_string(Time::frameCount));
    };
    Play("frames 2\nscreenshot out/a.png\nquit\nkey W\n", callbacks);
    runner.Step(5);
    // Two frames pass, then the screenshot and quit share frame 3; quit also ends the script, so W
    // is not pressed.
    EXPECT_EQ(events, (std::vector<std::string>{"shot out/a.png @3", "quit 0 @3"}));
    EXPECT_FALSE(Input::GetKey(Key::W));
}

TEST_F(InputScriptPlayerTest, EachFingerIsItsOwnTouch) {
    Play("touch 0 press 10 10\ntouch 1 press 20 20\ntouch 0 move 15 10\ntouch 0 release 15 10\n");
    runner.Step(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    runner.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 0));
    runner.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    runner.Step();
    // Finger 0 is gone after its Ended frame, so finger 1, which the script doesn't release, moves
    // to index 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

}  // namespace
}  // namespace satchel
