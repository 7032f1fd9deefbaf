#pragma once
// A choice the flow has offered, with what it takes to follow it.

#include <string>
#include <vector>

#include "engine/story/StoryThread.h"

namespace satchel::story {

/// A generated choice: its text and tags, where it leads, and the thread to continue in.
struct PendingChoice {
    /// The choice's text, trimmed at both ends.
    std::string text;
    /// Tags written in the choice's text.
    std::vector<std::string> tags;
    /// The choice's body.
    Position target;
    /// A fallback (`* ->`), taken by itself when nothing else is offered.
    bool invisibleDefault = false;
    /// The thread as it stood at the choice point; choosing continues in it.
    StoryThread thread;
};

}  // namespace satchel::story
