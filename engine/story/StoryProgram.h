#pragma once
// A loaded story: its containers, lists and global variable names. Never changes after loading.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/story/Container.h"
#include "engine/story/ListCatalog.h"
#include "engine/story/Position.h"

namespace satchel::story {

/// The immutable part of a story, shared by every state it runs in.
class StoryProgram {
public:
    /// Every container; the root first.
    std::vector<std::unique_ptr<Container>> containers;
    /// The outermost container; the story starts at its first element.
    const Container* root = nullptr;
    /// The "global decl" container run once at creation, or null.
    const Container* globalDecl = nullptr;
    /// The story's list definitions.
    ListCatalog lists;
    /// Global variable names by slot.
    std::vector<std::string> globalNames;
    /// The containers whose visits are counted, by count slot.
    std::vector<const Container*> countedContainers;

    /// The slot of a global variable, or -1.
    int GlobalSlot(const std::string& name) const;
    /// Adds a global name (once) and returns its slot.
    int AddGlobal(const std::string& name);
    /// Resolves a path: absolute from the root, or relative (leading dot) from `holder`, the
    /// container holding the element that carries the path. False when it leads nowhere.
    bool Resolve(const std::string& path, const Container* holder, Position& out) const;

private:
    std::unordered_map<std::string, int> globalSlots;
};

}  // namespace satchel::story
