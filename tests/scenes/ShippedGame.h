#pragma once
// Scene tests start the way the program does: the shipped content loaded, the scenes known.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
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

}  // namespace satchel
