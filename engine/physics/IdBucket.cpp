#include "engine/physics/IdBucket.h"

#include <algorithm>

namespace satchel {

std::uint32_t IdBucket::Spills::Take() {
    if (!free_.empty()) {
        std::uint32_t index = free_.back();
        free_.pop_back();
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
    if (spill != NoSpill) return spills[spill];
    return {ids.data(), count};
}

void IdBucket::Add(std::uint32_t id, Spills& spills) {
    if (spill == NoSpill && count < InlineIds) {
        ids[count++] = id;
        return;
    }
    if (spill == NoSpill) {
        spill = spills.Take();
        spills[spill].assign(ids.begin(), ids.end());
    }
    spills[spill].push_back(id);
    ++count;
}

void IdBucket::Remove(std::uint32_t id, Spills& spills) {
    std::uint32_t* first = spill == NoSpill ? ids.data() : spills[spill].data();
    std::uint32_t* last = first + count;
    std::uint32_t* found = std::find(first, last, id);
    if (found == last) return;
    *found = *(last - 1);
    --count;
    if (spill != NoSpill) spills[spill].pop_back();
    if (count == 0 && spill != NoSpill) {
        spills.Give(spill);
        spill = NoSpill;
    }
}

}  // namespace satchel
