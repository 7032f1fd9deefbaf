// Loads arbitrary bytes as a compiled story and plays it: its lines and every choice in turn,
// with a bound on the turns and on the lines of each, since a story may rightly go on forever.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/story/Story.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int Turns = 64;
    constexpr int LinesPerTurn = 64;
    std::string text(reinterpret_cast<const char*>(data), size);
    satchel::story::Story story(text, [](const std::string&) {});
    for (int turn = 0; turn < Turns && !story.hasError(); ++turn) {
        for (int line = 0; line < LinesPerTurn && story.canContinue(); ++line) {
            (void)story.Continue();
        }
        if (story.currentChoices().empty()) break;
        story.ChooseChoiceIndex(turn % static_cast<int>(story.currentChoices().size()));
    }
    if (!story.hasError()) (void)story.LoadState(story.SaveState());
    return 0;
}
