#pragma once
// Tests of the real scenes start the way the program does (the shipped content loaded, the
// scenes known) and play input scripts the way it does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/ScriptedUi.h"
#include "scenes/Scenes.h"
#include "src/content/GameContent.h"

namespace satchel {

/// A fresh engine with the shipped content loaded and every scene registered; a content
/// problem fails the calling test.
inline void StartWithShippedContent() {
    ResetEngineState();
    std::vector<std::string> problems;
    GameContent::Load(std::string(SATCHEL_SOURCE_DIR) + "/assets", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    RegisterScenes();
}

/// Plays input-script lines through the real input and interface to their end, as the
/// program plays a script, then two frames more; a bad line or a script that does not end
/// fails the calling test.
inline void PlayInputLines(HeadlessRunner& runner, const std::string& lines) {
    auto script = InputScript::Parse(lines, "test");
    ASSERT_TRUE(script.Ok()) << script.Error();
    InputScriptCallbacks callbacks;
    ScriptedUi::Install(callbacks);
    Input::PlayScript(std::move(script).Value(), callbacks);
    ASSERT_TRUE(runner.RunUntil([] { return !Input::isPlayingScript(); }, 20.0f));
    runner.Step(2);
}

}  // namespace satchel
