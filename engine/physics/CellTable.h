#pragma once
// The ids filed in each grid cell, in one flat hash table.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace satchel {

/// Lists of ids by cell key, in an open-addressing table. A cell keeps its first few ids in
/// its own slot, so that looking up a cell of a maze usually touches a single cache line.
class CellTable {
public:
    /// The ids filed under the key (empty when none).
    std::span<const std::uint32_t> Find(std::uint64_t key) const;
    /// Files an id under a key; keys are never 0.
    void Add(std::uint64_t key, std::uint32_t id);
    /// Takes an id out from under a key.
    void Remove(std::uint64_t key, std::uint32_t id);
    /// Makes room for this many keys without growing on the way.
    void Reserve(std::size_t keys);
    /// Forgets everything.
    void Clear();

private:
    static constexpr std::uint64_t EmptyKey = 0;
    static constexpr std::uint32_t NoSpill = ~0u;
    static constexpr std::uint32_t InlineIds = 4;

    struct Slot {
        std::uint64_t key = EmptyKey;
        std::uint32_t count = 0;
        std::array<std::uint32_t, InlineIds> ids{};
        std::uint32_t spill = NoSpill;  // where the ids are kept once there are too many
    };

    std::size_t Home(std::uint64_t key) const;
    std::size_t SlotOf(std::uint64_t key) const;
    Slot& Claim(std::uint64_t key);
    void Grow();
    void Rehash(std::size_t size);
    void Vacate(std::size_t index);
    std::uint32_t NewSpill();

    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::size_t used_ = 0;
    std::vector<std::vector<std::uint32_t>> spills_;
    std::vector<std::uint32_t> freeSpills_;
};

}  // namespace satchel
