#pragma once
// One frame of a thread's call stack: the flow itself, a tunnel or a function call.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/story/Position.h"
#include "engine/story/Value.h"

namespace satchel::story {

/// Where a frame stands and what it owns: its temporaries and its evaluation mode.
class CallFrame {
public:
    enum class Kind { Flow, Tunnel, Function };

    CallFrame() = default;
    /// A frame of that kind standing at `position`.
    CallFrame(Kind kind, Position position) : kind(kind), position(position) {}

    Kind kind = Kind::Flow;
    /// The element this frame runs next (for a caller: where it resumes).
    Position position;
    /// True between "ev" and "/ev": values go to the evaluation stack, not the output.
    bool evaluating = false;
    /// For a function: where its output starts, and whether it printed visible text yet.
    std::size_t outputStart = 0;
    bool printedText = false;
    /// Temporary variables and parameters, in declaration order.
    std::vector<std::pair<std::string, Value>> temps;

    /// The temporary of that name, or null.
    const Value* FindTemp(const std::string& name) const;
    /// Sets (or declares) a temporary.
    void SetTemp(const std::string& name, Value value);
};

}  // namespace satchel::story
