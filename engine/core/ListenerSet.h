#pragma once
// What a connection needs of the event it came from.

#include <cstdint>

namespace satchel {

/// The listeners of one event, as a connection sees them: it can only take its own away.
class ListenerSet {
public:
    virtual ~ListenerSet() = default;
    /// Removes the listener with this id; an unknown id is harmless.
    virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace satchel
