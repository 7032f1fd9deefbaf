#pragma once
// How far a story may grow before it stops with a story error. A broken or hostile story must
// end with one clear line, never exhaust the memory, the stack or the player's patience.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace satchel::story {

struct StoryState;

/// The bounds of a running story, far beyond what any real story reaches.
class StoryLimits {
public:
    /// Nested tunnel and function calls in one thread.
    static constexpr std::size_t MaxCallDepth = 512;
    /// Threads running at once.
    static constexpr std::size_t MaxThreads = 128;
    /// Values waiting on the evaluation stack.
    static constexpr std::size_t MaxEvaluationStack = 1024;
    /// Bytes of one string value.
    static constexpr std::size_t MaxStringBytes = std::size_t{64} * 1024;
    /// Bytes the whole state may hold, roughly counted (see Weight).
    static constexpr std::size_t MaxStateBytes = std::size_t{32} * 1024 * 1024;
    /// Levels of nested arrays and objects in a compiled story or a saved state.
    static constexpr int MaxNesting = 256;
    /// Steps that one Continue() may take, and the real time it may spend: a story past
    /// either loops without giving its line.
    static constexpr std::int64_t MaxStepsPerLine = 1'000'000;
    static constexpr std::chrono::milliseconds MaxTimePerLine{200};
    /// Every how many steps the time and the state's size are looked at.
    static constexpr std::int64_t StepsBetweenChecks = 64;

    /// Roughly how many bytes the state holds: texts by their length, everything else by a
    /// fixed size per value, frame and piece.
    static std::size_t Weight(const StoryState& state);
    /// The depth of the deepest array or object in the value (0 for a plain value), counted
    /// without recursion.
    static int NestingOf(const nlohmann::json& value);
};

}  // namespace satchel::story
