/*
 * Looks up named children, builds dotted element paths and tests ancestry by following parent
 * links.
 */
#include "engine/story/Container.h"

namespace satchel::story {

const Container* Container::Child(const std::string& childName) const {
    const auto found = children.find(childName);
    return found == children.end() ? nullptr : found->second;
}

std::string Container::PathTo(int index) const {
    // Element 0 shares its container's path; element 3 of "k.0" is "k.0.3", and of the root "3".
    if (index == 0) return path;
    return path.empty() ? std::to_string(index) : path + "." + std::to_string(index);
}

bool Container::Encloses(const Container* other) const {
    for (const Container* c = other; c != nullptr; c = c->parent) {
        if (c == this) return true;
    }
    return false;
}

}  // namespace satchel::story
