#pragma once
// A place in the story's content: an element of a container.

namespace satchel::story {

class Container;

/// Where execution stands: element `index` of `container`; no container means nowhere.
struct Position {
    const Container* container = nullptr;
    int index = 0;

    /// True when the position points at nothing (the flow has stopped).
    bool IsNull() const { return container == nullptr; }
    bool operator==(const Position&) const = default;
};

}  // namespace satchel::story
