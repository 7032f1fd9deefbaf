// Plays every story of tests/story with our runtime and requires the transcript inkjs printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/story/TerminalStoryPlayer.h"
#include "tests/engine/story/StoryTestFiles.h"

namespace satchel::story {
namespace {

namespace fs = std::filesystem;

// Each compiled story in this folder becomes a test of its own: it is played in the terminal
// player with scripted input, and what it prints must equal the .transcript file beside it.
const fs::path StoriesFolder = fs::path(SATCHEL_SOURCE_DIR) / "tests" / "story";

// Sorted because a directory is listed in no particular order, and the tests should keep theirs.
std::vector<std::string> StoryNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(StoriesFolder)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class StoryConformanceTest : public testing::TestWithParam<std::string> {};

TEST_P(StoryConformanceTest, PrintsTheReferenceTranscript) {
    const fs::path base = StoriesFolder / GetParam();
    // A story without a .choices file gets empty input.
    std::istringstream choices(fs::exists(base.string() + ".choices")
                                   ? ReadText(base.string() + ".choices")
                                   : std::string());
    std::ostringstream out;
    std::ostringstream err;
    PlayStoryInTerminal(base.string() + ".json", choices, out, err);
    // The player's error output is shown when the transcripts differ.
    EXPECT_EQ(out.str(), ReadText(base.string() + ".transcript")) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryConformanceTest, testing::ValuesIn(StoryNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // The file name becomes the test name, so it may hold only letters,
                             // digits and underscores.
                             return info.param;
                         });

}  // namespace
}  // namespace satchel::story
