#pragma once
// A choice as the game shows it.

#include <string>
#include <vector>

namespace satchel::story {

/// One visible choice: what the player reads, the index to choose it by, and its tags.
struct Choice {
    std::string text;
    int index = 0;
    std::vector<std::string> tags;
};

}  // namespace satchel::story
