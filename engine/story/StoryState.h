#pragma once
// Everything about a running story that changes: copied whole for the line lookahead.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/story/OutputStream.h"
#include "engine/story/PendingChoice.h"
#include "engine/story/StoryThread.h"
#include "engine/story/Value.h"

namespace satchel::story {

/// The mutable state of a story; the last thread is the one running.
struct StoryState {
    /// The running threads; never empty.
    std::vector<StoryThread> threads;
    /// Operands and results of expressions.
    std::vector<Value> evaluationStack;
    /// What the line being built has printed.
    OutputStream output;
    /// Choices offered since the last pick, in the order they were offered.
    std::vector<PendingChoice> choices;
    /// Global variable values, by slot.
    std::vector<Value> globals;
    /// Visit counts and the turn of the last visit (-1: never), by count slot.
    std::vector<int> visitCounts;
    std::vector<int> lastVisitTurns;
    /// Choices taken so far (TURNS()).
    int turnIndex = 0;
    /// The seed of random draws and shuffles, and the last number drawn.
    int storySeed = 0;
    int previousRandom = 0;
    /// The flow stopped at "done" or "end", so running out of content is no error.
    bool stoppedSafely = false;
    /// "thread" was run: the next divert starts a new thread.
    bool forkOnNextDivert = false;
    /// Tags captured in choice strings, waiting for the choice point that takes them.
    std::vector<std::string> choiceTags;
    /// Global slots assigned during the current Continue(), for the observers.
    std::vector<int> changedGlobals;

    /// The running thread.
    StoryThread& thread() { return threads.back(); }
    const StoryThread& thread() const { return threads.back(); }
    /// The running thread's innermost frame.
    CallFrame& frame() { return threads.back().top(); }
    const CallFrame& frame() const { return threads.back().top(); }
};

}  // namespace satchel::story
