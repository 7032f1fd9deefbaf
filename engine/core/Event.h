#pragma once
// Multicast callbacks raised synchronously, each listener tied to an owner or a connection.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/ListenerSet.h"
#include "engine/core/Object.h"

namespace satchel {

/// Identifies one owned subscription so it can be removed before its owner goes.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// A multicast callback. Every listener is bound to something that ends it: an owner (a game
/// object or component; once it is destroyed the listener is never called again and is
/// dropped) or a Connection (removed when the connection goes). A listener cannot outlive
/// what it was bound to, so a forgotten unsubscribe is no use-after-free.
///
/// Listeners may subscribe or unsubscribe (themselves or others) while it is being raised:
/// a removed listener is not called any more, and one added during a raise is first called
/// on the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : listeners_(std::make_shared<Listeners>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a listener that lives as long as `owner`; keep the subscription to remove it
    /// earlier (an enable/disable pair, for instance).
    Subscription Subscribe(const Object& owner, Listener listener) {
        return {listeners_->Add(owner.life(), std::move(listener))};
    }
    /// Adds a listener that lives as long as the returned connection.
    [[nodiscard]] Connection Connect(Listener listener) {
        std::uint64_t id = listeners_->Add(nullptr, std::move(listener));
        return Connection(listeners_, id);
    }
    /// Removes an owned listener; removing one twice is harmless.
    void Unsubscribe(Subscription& s) {
        listeners_->Remove(s.id);
        s.id = 0;
    }
    /// Removes every listener.
    void Clear() { listeners_->Clear(); }
    /// Calls every live listener in subscription order.
    void Raise(Args... args) {
        std::shared_ptr<Listeners> keep = listeners_;  // a listener may destroy the event
        keep->Raise(args...);
    }
    /// Listeners that would be called now.
    size_t listenerCount() const { return listeners_->liveCount(); }

private:
    class Listeners : public ListenerSet {
    public:
        std::uint64_t Add(std::shared_ptr<LifeToken> owner, Listener listener) {
            if (raising_ == 0) Compact();  // owners gone since the last raise leave now
            entries_.push_back({++lastId_, std::move(owner), std::move(listener)});
            return lastId_;
        }
        void Remove(std::uint64_t id) override {
            if (id == 0) return;
            for (Entry& entry : entries_) {
                if (entry.id == id) entry.id = 0;
            }
            if (raising_ == 0) Compact();
        }
        void Clear() {
            for (Entry& entry : entries_) entry.id = 0;
            if (raising_ == 0) entries_.clear();
        }
        void Raise(Args... args) {
            ++raising_;
            size_t count = entries_.size();
            for (size_t i = 0; i < count; ++i) {
                if (!entries_[i].live()) continue;
                Listener call = entries_[i].listener;  // the vector may grow during the call
                call(args...);
            }
            if (--raising_ == 0) Compact();
        }
        size_t liveCount() const {
            return std::count_if(entries_.begin(), entries_.end(),
                                 [](const Entry& e) { return e.live(); });
        }

    private:
        struct Entry {
            std::uint64_t id;
            std::shared_ptr<LifeToken> owner;  // none for a connection
            Listener listener;
            bool live() const { return id != 0 && (!owner || owner->alive); }
        };
        void Compact() {
            std::erase_if(entries_, [](const Entry& e) { return !e.live(); });
        }
        std::vector<Entry> entries_;
        std::uint64_t lastId_ = 0;
        int raising_ = 0;
    };

    std::shared_ptr<Listeners> listeners_;
};

}  // namespace satchel
