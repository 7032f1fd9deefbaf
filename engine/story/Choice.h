#pragma once
// A choice as the game shows it.

#include <string>
#include <vector>

namespace satchel::story {

/// One visible choice: what the player reads, the index to choose it by, and its tags.
struct Choice {
    /// What the player reads.
    std::string text;
    /// The index to pass to ChooseChoiceIndex().
    int index = 0;
    /// Tags written in the choice's text.
    std::vector<std::string> tags;
};

}  // namespace satchel::story
