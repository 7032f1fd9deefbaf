#pragma once
// The ids filed in each grid cell, in one flat hash table.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/IdBucket.h"

namespace satchel {

/// Lists of ids by cell key, in an open-addressing table. A cell keeps its first few ids in
/// its own slot (an IdBucket), so that looking up a cell usually touches a single cache line.
class CellTable {
public:
    /// The ids filed under the key (empty when none).
    std::span<const std::uint32_t> Find(std::uint64_t key) const;
    /// Files an id under a key; keys are never 0.
    void Add(std::uint64_t key, std::uint32_t id);
    /// Takes an id out from under a key.
    void Remove(std::uint64_t key, std::uint32_t id);
    /// Forgets everything.
    void Clear();

private:
    static constexpr std::uint64_t EmptyKey = 0;

    struct Slot {
        std::uint64_t key = EmptyKey;
        IdBucket bucket;
    };

    std::size_t Home(std::uint64_t key) const;
    std::size_t SlotOf(std::uint64_t key) const;
    Slot& Claim(std::uint64_t key);
    void Grow();
    void Rehash(std::size_t size);
    void Vacate(std::size_t index);

    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::size_t used_ = 0;
    IdBucket::Spills spills_;
};

}  // namespace satchel
