/*
 * Runs a story as a loop: print lines until the story stops, show the choices, read one and hand
 * it back. The file is read whole first, because the story is built from JSON text in memory.
 * Messages from the story reach the error stream through the callback, and hasError() is checked
 * after building the story and after each choice.
 */
#include "engine/story/TerminalStoryPlayer.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/story/Story.h"

namespace satchel::story {

namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

void PrintLines(Story& story, std::ostream& out) {
    while (story.canContinue()) {
        const std::string line = story.Continue();
        out << line;
        // A line without its own newline gets one, so that a tag or the next line starts in the
        // first column.
        if (line.empty() || line.back() != '\n') out << '\n';
        for (const std::string& tag : story.currentTags()) out << "# " << tag << '\n';
    }
}

bool ReadChoice(std::istream& in, int& index, std::string& line) {
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream parse(line);
        // The whole line must be one number: "2 " passes, while "2x" fails because text is left
        // after the 2.
        return static_cast<bool>(parse >> index) && (parse >> std::ws).eof();
    }
    // At end of input, getline can leave an earlier blank line in place. The caller takes an empty
    // line to mean that input ran out, not that the choice was bad.
    line.clear();
    return false;
}

}  // namespace

int PlayStoryInTerminal(const std::string& jsonPath, std::istream& in, std::ostream& out,
                        std::ostream& err) {
    std::string json;
    if (!ReadFile(jsonPath, json)) {
        err << "story error: cannot read " << jsonPath << '\n';
        return 1;
    }
    bool failed = false;
    Story story(json, [&](const std::string& line) {
        // Other messages are printed too, but only this prefix makes the result 1, and no later
        // message resets it.
        failed = failed || line.rfind("story error:", 0) == 0;
        err << jsonPath << ": " << line << '\n';
    });
    if (story.hasError()) return 1;
    while (true) {
        PrintLines(story, out);
        const auto& choices = story.currentChoices();
        if (choices.empty()) {
            out << "-- end\n";
            break;
        }
        for (const Choice& choice : choices)
            out << '[' << choice.index << "] " << choice.text << '\n';
        int index = 0;
        std::string line;
        if (!ReadChoice(in, index, line)) {
            if (line.empty()) {
                out << "-- stop\n";
                break;
            }
            err << jsonPath << ": not a choice index: '" << line << "'\n";
            return 1;
        }
        out << "> " << index << '\n';
        story.ChooseChoiceIndex(index);
        if (story.hasError()) return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace satchel::story
