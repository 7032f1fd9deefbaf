#pragma once
// Reads the JSON the ink compiler writes into a StoryProgram.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/story/StoryProgram.h"

namespace satchel::story {

/// Builds a StoryProgram from compiled JSON, checking every element and path on the way.
class StoryLoader {
public:
    /// The loaded story, or null with `error` saying what is wrong and where.
    static std::unique_ptr<StoryProgram> Load(const std::string& jsonText, std::string& error);

private:
    explicit StoryLoader(StoryProgram& program) : program(program) {}

    bool LoadRoot(const nlohmann::json& document, std::string& error);
    Container* BuildContainer(const nlohmann::json& array, Container* parent, int indexInParent,
                              const std::string& key);
    bool DecodeContent(Container& container, const nlohmann::json& array, std::string& error);
    bool DecodeElement(const nlohmann::json& element, const Container& holder,
                       Instruction& instruction, std::string& error);
    bool DecodeCommand(const std::string& command, Instruction& instruction);
    bool DecodeObject(const nlohmann::json& object, const Container& holder,
                      Instruction& instruction, std::string& error);
    bool ResolveTarget(const std::string& path, const Container& holder, Position& target,
                       std::string& error);
    void CollectGlobals(const nlohmann::json& element);
    void AssignCountSlots();

    StoryProgram& program;
    /// The JSON array each container was built from, by container, for the decoding pass.
    std::vector<std::pair<Container*, const nlohmann::json*>> sources;
};

}  // namespace satchel::story
