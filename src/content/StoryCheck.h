#pragma once
// Loads each compiled story with the story runtime, as the game will.

#include <filesystem>
#include <string>
#include <vector>

#include "src/dialogue/StoryAsset.h"

namespace satchel {

/// A compiled story that the runtime refuses (a divert to a missing knot, an unknown
/// command, a newer format) would break a conversation in the middle of a run, so every
/// story is loaded once at start.
class StoryCheck {
public:
    /// Appends one problem per compiled story (.json) in the folder that does not load, and
    /// per story source (.ink) that has no compiled story beside it. A missing folder holds
    /// no stories. Returns the stories that load, named after their files.
    static std::vector<StoryAsset> Run(const std::filesystem::path& storiesFolder,
                                       std::vector<std::string>& problems);

private:
    static bool CheckCompiled(const std::filesystem::path& file, const std::string& text,
                              std::vector<std::string>& problems);
};

}  // namespace satchel
