#pragma once
// A set of live components kept densely, each member holding its own place in it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace satchel {

template <class T>
class RegisteredSet;

/// A member's place in a `RegisteredSet`, kept by the member so that joining and leaving
/// need no lookup. Opaque to everyone but the set.
class RegisteredSlot {
private:
    template <class T>
    friend class RegisteredSet;
    static constexpr std::size_t kNone = ~std::size_t{0};
    std::size_t index_ = kNone;
};

/// Components of one kind that are switched on, so the renderer never searches the world.
/// `T` gives its slot with `registeredSlot()`. Adding and removing are O(1) with no hashing;
/// removal moves the last member into the gap and tells it its new place.
template <class T>
class RegisteredSet {
public:
    /// Adds a member (twice is harmless).
    void Add(T* item) {
        if (Holds(item)) return;
        ++version_;
        item->registeredSlot().index_ = items_.size();
        items_.push_back(item);
    }
    /// Removes a member (a stranger is harmless).
    void Remove(T* item) {
        if (!Holds(item)) return;
        ++version_;
        std::size_t slot = item->registeredSlot().index_;
        item->registeredSlot().index_ = RegisteredSlot::kNone;
        T* last = items_.back();
        items_.pop_back();
        if (last == item) return;
        items_[slot] = last;
        last->registeredSlot().index_ = slot;
    }
    /// Forgets every member. Their slots are not visited (they may be gone already); a slot
    /// left pointing past the end or at another member counts as none.
    void Clear() {
        ++version_;
        items_.clear();
    }
    /// The members, in no promised order.
    const std::vector<T*>& items() const { return items_; }
    /// Changes whenever a member joins or leaves.
    std::uint64_t version() const { return version_; }

private:
    bool Holds(T* item) {
        std::size_t slot = item->registeredSlot().index_;
        return slot < items_.size() && items_[slot] == item;
    }

    std::vector<T*> items_;
    std::uint64_t version_ = 0;
};

}  // namespace satchel
