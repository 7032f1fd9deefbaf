#pragma once
// A listener registration that ends when its holder lets go of it.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/ListenerSet.h"

namespace satchel {

/// Keeps a listener subscribed for as long as it lives: destroying, resetting or assigning
/// over it removes the listener. It may outlive its event, which then needs no removing.
/// Move-only.
class Connection {
public:
    Connection() = default;
    /// Engine use: made by Event::Connect.
    Connection(std::weak_ptr<ListenerSet> listeners, std::uint64_t id)
        : listeners_(std::move(listeners)), id_(id) {}
    Connection(Connection&& other) noexcept
        : listeners_(std::move(other.listeners_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            listeners_ = std::move(other.listeners_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    /// Removes the listener now; harmless when already gone.
    void Disconnect() {
        if (auto listeners = listeners_.lock(); listeners && id_ != 0) listeners->Remove(id_);
        listeners_.reset();
        id_ = 0;
    }
    /// True while the listener is subscribed and its event exists.
    bool connected() const { return id_ != 0 && !listeners_.expired(); }

private:
    std::weak_ptr<ListenerSet> listeners_;
    std::uint64_t id_ = 0;
};

}  // namespace satchel
