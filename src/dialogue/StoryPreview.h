#pragma once
// A story told into the log, for scenes that have no dialogue box to show it in.

#include "src/dialogue/StoryAsset.h"

namespace satchel {

/// Plays a story's opening into the log: its lines as they come, then the choices it
/// offers first; a story that cannot run logs its error line instead.
class StoryPreview {
public:
    /// Logs every line up to the first choice (or the end), then that choice's options.
    static void LogOpening(const StoryAsset& story);
};

}  // namespace satchel
