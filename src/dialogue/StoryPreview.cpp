/*
 * Runs a temporary story object and logs what it yields. The object ends with the call and the
 * asset is only read, so a preview does not advance a conversation played elsewhere.
 */
#include "src/dialogue/StoryPreview.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/story/Story.h"

namespace satchel {

namespace {

// A line as the story prints it, without its closing line break.
std::string Trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

void StoryPreview::LogOpening(const StoryAsset& asset) {
    story::Story story(asset.json, [&asset](const std::string& line) {
        Log::Error("[对话] " + asset.name + ": " + line);
    });
    while (story.canContinue())
        Log::Info("[对话] " + asset.name + ": " + Trimmed(story.Continue()));
    // Read once the lines have run out; a story that has ended offers none and logs nothing here.
    for (const auto& choice : story.currentChoices())
        Log::Info(Format("[对话] {0}: [{1}] {2}", asset.name, choice.index, choice.text));
}

}  // namespace satchel
