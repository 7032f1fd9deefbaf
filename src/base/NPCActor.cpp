/*
 * Picks the script for a character's next talk, either by the first-talk flag or at random among
 * the filled slots.
 */
#include "src/base/NPCActor.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace satchel {

StoryAssetRef NPCActor::GetRandomDialogue() {
    if (dialogueScripts.empty()) {
        Log::Error("演员 " + actorName + " 没有携带任何剧本！");
        return nullptr;
    }
    if (isSequential) {
        // Without a second script the first slot is returned at each talk, and the flag stays as
        // it was.
        if (dialogueScripts.size() < 2 || !dialogueScripts[1]) return dialogueScripts[0];
        if (hasInteractedToday) return dialogueScripts[1];
        hasInteractedToday = true;
        return dialogueScripts[0];
    }
    std::vector<StoryAssetRef> filled;
    // Empty slots are left out so the random draw cannot land on one.
    for (const StoryAssetRef& script : dialogueScripts) {
        if (script) filled.push_back(script);
    }
    if (filled.empty()) {
        Log::Error("演员 " + actorName + " 的剧本都是空的！");
        return nullptr;
    }
    return filled[static_cast<size_t>(Random::Range(0, static_cast<int>(filled.size())))];
}

}  // namespace satchel
