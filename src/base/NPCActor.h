#pragma once
// A character of the home base: name, portrait and the stories they tell.

#include <string>
#include <vector>

#include "src/dialogue/StoryAsset.h"

namespace satchel {

/// One character of the schedule. A sequential character tells script 0 on the first talk
/// of a visit and script 1 after it; any other tells one of their scripts at random.
struct NPCActor {
    /// Name on the button and in log lines.
    std::string actorName;
    /// The button's picture (a sprite path); may be empty.
    std::string actorPortrait;
    /// First talk script 0, later talks script 1; otherwise a random script each time.
    bool isSequential = false;
    /// Set by the first sequential talk; cleared whenever the buttons are dealt.
    bool hasInteractedToday = false;
    /// The character's scripts; a slot may be empty.
    std::vector<StoryAssetRef> dialogueScripts = std::vector<StoryAssetRef>(2);

    /// The script for the next talk, or none when the character has none.
    StoryAssetRef GetRandomDialogue();
};

}  // namespace satchel
