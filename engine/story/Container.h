#pragma once
// A container of the compiled story: ordered content plus named sub-containers.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/story/Instruction.h"

namespace satchel::story {

/// One container (knot, stitch, gather, choice body, branch, ...) of a loaded story.
class Container {
public:
    /// Bits of the "#f" field.
    enum Flag { CountVisits = 1, CountTurns = 2, CountAtStartOnly = 4 };

    /// Its own name (knot, stitch, "c-0", "g-0", ...); empty for an unnamed one.
    std::string name;
    /// Absolute path from the root, e.g. "shop.0.c-1"; empty for the root.
    std::string path;
    /// The "#f" bits.
    int flags = 0;
    /// The enclosing container; null for the root.
    const Container* parent = nullptr;
    /// Index in the parent's ordered content, or -1 for a named-only child.
    int indexInParent = -1;
    /// Slot in the story state's visit and turn tables, or -1 when not counted.
    int countSlot = -1;
    /// The ordered content, run from first to last.
    std::vector<Instruction> content;
    /// Children reachable by name: named-only ones and ordered ones that carry a name.
    std::unordered_map<std::string, const Container*> children;

    /// The child of that name, or null.
    const Container* Child(const std::string& childName) const;
    /// The path of element `index` of this container ("k.0.3"); the container's own for 0.
    std::string PathTo(int index) const;
    /// True when this container is `other` or encloses it.
    bool Encloses(const Container* other) const;
};

}  // namespace satchel::story
