#pragma once
// Multicast callbacks raised synchronously.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace satchel {

/// Identifies one subscription so it can be removed.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// A multicast callback. Listeners may subscribe or unsubscribe (themselves or others)
/// while it is being raised: a removed listener is not called any more, and one added
/// during a raise is first called on the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; keep the subscription to remove it.
    Subscription Subscribe(Listener listener) {
        Subscription s{++lastId_};
        listeners_.push_back({s.id, std::move(listener)});
        return s;
    }
    /// Removes a listener; removing one twice is harmless.
    void Unsubscribe(Subscription& s) {
        for (auto& entry : listeners_) {
            if (entry.id == s.id) entry.id = 0;
        }
        s.id = 0;
        if (raising_ == 0) Compact();
    }
    /// Removes every listener.
    void Clear() {
        for (auto& entry : listeners_) entry.id = 0;
        if (raising_ == 0) listeners_.clear();
    }
    /// Calls every listener in subscription order.
    void Raise(Args... args) {
        ++raising_;
        size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners_[i].id == 0) continue;
            Listener call = listeners_[i].listener;  // the vector may grow during the call
            call(args...);
        }
        if (--raising_ == 0) Compact();
    }
    size_t listenerCount() const {
        return std::count_if(listeners_.begin(), listeners_.end(),
                             [](const Entry& e) { return e.id != 0; });
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    void Compact() {
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [](const Entry& e) { return e.id == 0; }),
                         listeners_.end());
    }
    std::vector<Entry> listeners_;
    std::uint64_t lastId_ = 0;
    int raising_ = 0;
};

}  // namespace satchel
