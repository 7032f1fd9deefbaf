/*
 * Turns dotted content paths into positions and assigns slot numbers to global variable names.
 * Resolve splits a path into components, then walks the container tree one component at a time, by
 * index, by name or upwards. Slots come from a map and a name vector that grow together, so a slot
 * is also the name's index in globalNames.
 */
#include "engine/story/StoryProgram.h"

#include <algorithm>
#include <cctype>

namespace satchel::story {

namespace {

bool IsIndex(const std::string& component) {
    return !component.empty() && std::all_of(component.begin(), component.end(), [](char c) {
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // names can produce.
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> components;
    std::size_t start = 0;
    // Using <= lets an empty path or a trailing dot still yield a final empty component.
    while (start <= path.size()) {
        const auto dot = path.find('.', start);
        const auto end = dot == std::string::npos ? path.size() : dot;
        components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

}  // namespace

int StoryProgram::GlobalSlot(const std::string& name) const {
    const auto found = globalSlots.find(name);
    return found == globalSlots.end() ? -1 : found->second;
}

int StoryProgram::AddGlobal(const std::string& name) {
    const auto [at, added] = globalSlots.emplace(name, static_cast<int>(globalNames.size()));
    if (added) globalNames.push_back(name);
    return at->second;
}

bool StoryProgram::Resolve(const std::string& path, const Container* holder, Position& out) const {
    if (path.empty()) {
        out = Position{root, 0};
        return true;
    }
    const bool relative = path.front() == '.';
    std::vector<std::string> components = SplitPath(relative ? path.substr(1) : path);
    const Container* at = relative ? holder : root;
    // In a relative path the first "^" names the holder itself; each further one goes up.
    if (relative && !components.empty() && components.front() == "^") {
        components.erase(components.begin());
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string& component = components[i];
        if (component == "^") {
            at = at->parent;
        } else if (IsIndex(component)) {
            const auto index = std::stoul(component);
            if (index >= at->content.size()) return false;
            const Instruction& element = at->content[index];
            if (element.op != Instruction::Op::EnterContainer) {
                // An element that enters no container has nothing beneath it, so it can only end a
                // path.
                if (i + 1 != components.size()) return false;
                out = Position{at, static_cast<int>(index)};
                return true;
            }
            at = element.child;
        } else {
            at = at->Child(component);
        }
        if (at == nullptr) return false;
    }
    // A path ending on a container gives index 0 inside it, not the element that enters it.
    out = Position{at, 0};
    return true;
}

}  // namespace satchel::story
