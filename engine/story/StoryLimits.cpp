/*
 * Estimates how much memory a running story's state takes and measures how deep a JSON value is
 * nested. Weight walks the parts of the state and leaves values and threads to the WeightOf
 * overloads. Both results are plain numbers; comparing them with the limits is up to the caller.
 */
#include "engine/story/StoryLimits.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/story/StoryState.h"

namespace satchel::story {

namespace {

constexpr std::size_t SlotBytes = 32;

std::size_t WeightOf(const Value& value) {
    if (value.Is(Value::Type::String)) return SlotBytes + value.AsString().size();
    // A list of three items weighs 32 * (1 + 3) = 128 bytes.
    if (value.Is(Value::Type::List)) return SlotBytes * (1 + value.AsList().items().size());
    return SlotBytes;
}

std::size_t WeightOf(const StoryThread& thread) {
    std::size_t weight = SlotBytes;
    for (const CallFrame& frame : thread.frames) {
        weight += SlotBytes;
        for (const auto& [name, value] : frame.temps) weight += name.size() + WeightOf(value);
    }
    return weight;
}

}  // namespace

std::size_t StoryLimits::Weight(const StoryState& state) {
    std::size_t weight = 0;
    for (const StoryThread& thread : state.threads) weight += WeightOf(thread);
    for (const Value& value : state.evaluationStack) weight += WeightOf(value);
    for (const Value& value : state.globals) weight += WeightOf(value);
    for (const OutputStream::Item& piece : state.output.pieces()) {
        weight += SlotBytes + piece.text.size();
    }
    // A pending choice holds its own copy of a thread, so the same frames count again for each
    // choice.
    for (const PendingChoice& choice : state.choices) {
        weight += choice.text.size() + WeightOf(choice.thread);
        for (const std::string& tag : choice.tags) weight += SlotBytes + tag.size();
    }
    return weight;
}

int StoryLimits::NestingOf(const nlohmann::json& value) {
    int deepest = 0;
    // The pending elements wait on the heap, so deep input cannot exhaust the call stack. For
    // [[1], {}] the root gives 1 and its children give 2.
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [element, depth] = pending.back();
        pending.pop_back();
        if (!element->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *element) {
            if (child.is_structured()) pending.emplace_back(&child, depth + 1);
        }
    }
    return deepest;
}

}  // namespace satchel::story
