#pragma once
// A set of live components kept in the order they joined.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace satchel {

/// Components of one kind that are switched on, so the renderer never searches the world.
/// Adding and removing are O(1); removal moves the last member into the gap.
template <class T>
class RegisteredSet {
public:
    /// Adds a member (twice is harmless).
    void Add(T* item) {
        if (slots_.count(item)) return;
        ++version_;
        slots_[item] = items_.size();
        items_.push_back(item);
    }
    /// Removes a member (a stranger is harmless).
    void Remove(T* item) {
        auto found = slots_.find(item);
        if (found == slots_.end()) return;
        ++version_;
        std::size_t slot = found->second;
        slots_.erase(found);
        T* last = items_.back();
        items_.pop_back();
        if (last == item) return;
        items_[slot] = last;
        slots_[last] = slot;
    }
    /// Forgets every member.
    void Clear() {
        ++version_;
        items_.clear();
        slots_.clear();
    }
    /// The members, in no promised order.
    const std::vector<T*>& items() const { return items_; }
    /// Changes whenever a member joins or leaves.
    std::uint64_t version() const { return version_; }

private:
    std::vector<T*> items_;
    std::unordered_map<T*, std::size_t> slots_;
    std::uint64_t version_ = 0;
};

}  // namespace satchel
