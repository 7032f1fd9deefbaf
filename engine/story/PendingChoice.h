#pragma once
// A choice the flow has offered, with what it takes to follow it.

#include <string>
#include <vector>

#include "engine/story/StoryThread.h"

namespace satchel::story {

/// A generated choice: its text and tags, where it leads, and the thread to continue in.
struct PendingChoice {
    std::string text;
    std::vector<std::string> tags;
    Position target;
    bool invisibleDefault = false;
    StoryThread thread;
};

}  // namespace satchel::story
