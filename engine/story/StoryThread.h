#pragma once
// A thread of the flow: its call stack and the element it ran last.

#include <vector>

#include "engine/story/CallFrame.h"

namespace satchel::story {

/// One thread: a call stack that is never empty, plus the last element it ran.
struct StoryThread {
    /// The call stack, outermost first.
    std::vector<CallFrame> frames;
    /// The element run last; visits are counted relative to it on a jump.
    Position previous;

    /// The innermost frame.
    CallFrame& top() { return frames.back(); }
    const CallFrame& top() const { return frames.back(); }
};

}  // namespace satchel::story
