#pragma once
// A compiled story as the game carries it: its name and its JSON text.

#include <memory>
#include <string>

namespace satchel {

/// A compiled story (the ink compiler's JSON), named after its file without the extension.
struct StoryAsset {
    /// Name used in log lines, e.g. "laoli-first".
    std::string name;
    /// The compiled story's JSON text.
    std::string json;
};

/// Stories are shared by every holder (schedules, triggers, the presenter).
using StoryAssetRef = std::shared_ptr<const StoryAsset>;

}  // namespace satchel
