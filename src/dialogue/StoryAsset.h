#pragma once
// A compiled conversation as content: its name and the JSON the story runtime plays.

#include <memory>
#include <string>

namespace satchel {

/// One compiled story of assets/stories, loaded once at start.
struct StoryAsset {
    /// The file name without its extension, as logs name the story.
    std::string name;
    /// The compiled story (ink JSON).
    std::string json;
};

/// Stories are shared by every holder (schedules, triggers, monsters, the presenter).
using StoryAssetRef = std::shared_ptr<const StoryAsset>;

}  // namespace satchel
