#pragma once
// The story state as JSON, for saving a conversation and picking it up later.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/story/StoryState.h"

namespace satchel::story {

class StoryProgram;

/// Writes a StoryState as JSON and reads it back against the same story.
class StateSerializer {
public:
    explicit StateSerializer(const StoryProgram& program) : program(program) {}

    /// The state as JSON.
    nlohmann::json Write(const StoryState& state) const;
    /// Reads a state that Write() produced; false with a reason when it does not fit the story.
    bool Read(const nlohmann::json& json, StoryState& state, std::string& error) const;

private:
    nlohmann::json WritePosition(Position position) const;
    Position ReadPosition(const nlohmann::json& json) const;
    nlohmann::json WriteThread(const StoryThread& thread) const;
    StoryThread ReadThread(const nlohmann::json& json) const;
    Value ReadValue(const nlohmann::json& json) const;
    nlohmann::json WriteCounts(const std::vector<int>& counts, int unset) const;
    std::vector<int> ReadCounts(const nlohmann::json& json, int unset) const;

    const StoryProgram& program;
};

}  // namespace satchel::story
