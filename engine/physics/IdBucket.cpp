/*
 * Keeps up to three ids in the bucket itself and, from the fourth on, all of them in a pooled list
 * whose index sits in state.
 */
#include "engine/physics/IdBucket.h"

#include <algorithm>

namespace satchel {

std::uint32_t IdBucket::Spills::Take() {
    if (!free_.empty()) {
        std::uint32_t index = free_.back();
        free_.pop_back();
        // clear() leaves the vector its capacity, so a reused list can fill again without
        // allocating.
        lists_[index].clear();
        return index;
    }
    lists_.emplace_back();
    return static_cast<std::uint32_t>(lists_.size() - 1);
}

void IdBucket::Spills::Clear() {
    lists_.clear();
    free_.clear();
}

std::span<const std::uint32_t> IdBucket::View(const Spills& spills) const {
    if (state & Spilled) return spills[state & ~Spilled];
    return {ids.data(), state};
}

void IdBucket::Add(std::uint32_t id, Spills& spills) {
    if (state < InlineIds) {
        ids[state++] = id;
        return;
    }
    // The fourth id arrives with state at 3: the three inline ids are copied to the spill first,
    // and the new one follows below.
    if (state == InlineIds) {
        std::uint32_t spill = spills.Take();
        spills[spill].assign(ids.begin(), ids.end());
        // The top bit tells a bucket using spill 0 from an empty one, whose state is 0.
        state = Spilled | spill;
    }
    spills[state & ~Spilled].push_back(id);
}

void IdBucket::Remove(std::uint32_t id, Spills& spills) {
    if ((state & Spilled) == 0) {
        std::uint32_t* last = ids.data() + state;
        std::uint32_t* found = std::find(ids.data(), last, id);
        if (found == last) return;
        *found = *(last - 1);
        --state;
        return;
    }
    std::uint32_t spill = state & ~Spilled;
    std::vector<std::uint32_t>& list = spills[spill];
    auto found = std::find(list.begin(), list.end(), id);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
    // A list that shrinks to three ids or fewer stays spilled; only an empty one goes back.
    if (list.empty()) {
        spills.Give(spill);
        state = 0;
    }
}

}  // namespace satchel
