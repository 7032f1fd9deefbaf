/*
 * Maps cell keys to buckets of ids by linear probing in a table whose length is a power of two.
 * Adding claims a slot, growing the table first if needed; removing the last id of a cell frees
 * its slot and closes the gap. Lookups can therefore stop at the first empty slot, and no deletion
 * markers build up.
 */
#include "engine/physics/CellTable.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace satchel {

namespace {

constexpr std::size_t FirstSize = 64;

}  // namespace

std::size_t CellTable::Home(std::uint64_t key) const {
    // Fibonacci hashing spreads neighbouring cells over the table.
    auto shift = 64 - std::countr_zero(slots_.size());
    // The top bits of the product are the best mixed; 64 slots give a shift of 58, leaving 6 bits.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

// Returns the key's slot or the empty one where it would go. The table must not be empty, and the
// loop ends because at least half the slots are free.
std::size_t CellTable::SlotOf(std::uint64_t key) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        if (slots_[i].key == key || slots_[i].key == EmptyKey) return i;
    }
}

std::span<const std::uint32_t> CellTable::Find(std::uint64_t key) const {
    if (slots_.empty()) return {};
    const Slot& slot = slots_[SlotOf(key)];
    if (slot.key != key) return {};
    return slot.bucket.View(spills_);
}

CellTable::Slot& CellTable::Claim(std::uint64_t key) {
    // Growing comes before the search because it moves the slots. With 64 slots, the 33rd key
    // doubles the table.
    if (slots_.empty() || (used_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(key)];
    if (slot.key == EmptyKey) {
        slot.key = key;
        ++used_;
    }
    return slot;
}

void CellTable::Add(std::uint64_t key, std::uint32_t id) {
    Claim(key).bucket.Add(id, spills_);
}

void CellTable::Remove(std::uint64_t key, std::uint32_t id) {
    if (slots_.empty()) return;
    std::size_t index = SlotOf(key);
    Slot& slot = slots_[index];
    if (slot.key != key) return;
    slot.bucket.Remove(id, spills_);
    if (slot.bucket.empty()) Vacate(index);
}

void CellTable::Vacate(std::size_t index) {
    --used_;
    // Backward-shift deletion: pull later slots of the same probe run into the hole.
    std::size_t mask = slots_.size() - 1;
    std::size_t hole = index;
    for (std::size_t next = (hole + 1) & mask; slots_[next].key != EmptyKey;
         next = (next + 1) & mask) {
        // With the hole at 6, a slot at 7 whose home is 5 moves back, while one whose home is 7
        // stays, since a search for it never passes 6.
        std::size_t home = Home(slots_[next].key);
        // A slot may fill the hole unless its home lies after the hole in the run.
        bool mayMove = ((next - home) & mask) >= ((next - hole) & mask);
        if (mayMove) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot{};
}

void CellTable::Grow() {
    Rehash(slots_.empty() ? FirstSize : slots_.size() * 2);
}

void CellTable::Rehash(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    for (const Slot& slot : old) {
        // Keys are already distinct, so each lands in an empty slot and used_ keeps its value.
        if (slot.key != EmptyKey) slots_[SlotOf(slot.key)] = slot;
    }
}

void CellTable::Clear() {
    slots_.clear();
    used_ = 0;
    spills_.Clear();
}

}  // namespace satchel
