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
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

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
    if (slot.spill != NoSpill) return spills_[slot.spill];
    return {slot.ids.data(), slot.count};
}

CellTable::Slot& CellTable::Claim(std::uint64_t key) {
    if (slots_.empty() || (used_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(key)];
    if (slot.key == EmptyKey) {
        slot.key = key;
        ++used_;
    }
    return slot;
}

void CellTable::Add(std::uint64_t key, std::uint32_t id) {
    Slot& slot = Claim(key);
    if (slot.spill == NoSpill && slot.count < InlineIds) {
        slot.ids[slot.count++] = id;
        return;
    }
    if (slot.spill == NoSpill) {
        slot.spill = NewSpill();
        spills_[slot.spill].assign(slot.ids.begin(), slot.ids.end());
    }
    spills_[slot.spill].push_back(id);
    ++slot.count;
}

void CellTable::Remove(std::uint64_t key, std::uint32_t id) {
    if (slots_.empty()) return;
    std::size_t index = SlotOf(key);
    Slot& slot = slots_[index];
    if (slot.key != key) return;
    std::uint32_t* first = slot.spill == NoSpill ? slot.ids.data() : spills_[slot.spill].data();
    std::uint32_t* last = first + slot.count;
    std::uint32_t* found = std::find(first, last, id);
    if (found == last) return;
    *found = *(last - 1);
    --slot.count;
    if (slot.spill != NoSpill) spills_[slot.spill].pop_back();
    if (slot.count == 0) Vacate(index);
}

void CellTable::Vacate(std::size_t index) {
    if (slots_[index].spill != NoSpill) freeSpills_.push_back(slots_[index].spill);
    --used_;
    // Backward-shift deletion: pull later slots of the same probe run into the hole.
    std::size_t mask = slots_.size() - 1;
    std::size_t hole = index;
    for (std::size_t next = (hole + 1) & mask; slots_[next].key != EmptyKey;
         next = (next + 1) & mask) {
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

void CellTable::Reserve(std::size_t keys) {
    std::size_t size = slots_.empty() ? FirstSize : slots_.size();
    while (size < keys * 2) size *= 2;
    if (size != slots_.size()) Rehash(size);
}

void CellTable::Rehash(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    for (const Slot& slot : old) {
        if (slot.key != EmptyKey) slots_[SlotOf(slot.key)] = slot;
    }
}

std::uint32_t CellTable::NewSpill() {
    if (!freeSpills_.empty()) {
        std::uint32_t index = freeSpills_.back();
        freeSpills_.pop_back();
        spills_[index].clear();
        return index;
    }
    spills_.emplace_back();
    return static_cast<std::uint32_t>(spills_.size() - 1);
}

void CellTable::Clear() {
    slots_.clear();
    used_ = 0;
    spills_.clear();
    freeSpills_.clear();
}

}  // namespace satchel
