#pragma once
// The ids filed in one cell of the collider grid.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace satchel {

/// A short list of ids: the first few kept in the bucket itself, so that four cells of a maze
/// share a cache line, the rest in a list of a shared pool of spills.
struct IdBucket {
private:
    static constexpr std::uint32_t Spilled = 1u << 31;

public:
    /// The lists of the buckets that outgrew their own room, shared by a table of buckets.
    class Spills {
    public:
        /// A new empty list; returns its index.
        std::uint32_t Take();
        /// Gives a list back for reuse.
        void Give(std::uint32_t index) { free_.push_back(index); }
        std::vector<std::uint32_t>& operator[](std::uint32_t index) { return lists_[index]; }
        const std::vector<std::uint32_t>& operator[](std::uint32_t index) const {
            return lists_[index];
        }
        /// Forgets every list.
        void Clear();

    private:
        std::vector<std::vector<std::uint32_t>> lists_;
        std::vector<std::uint32_t> free_;
    };

    static constexpr std::uint32_t InlineIds = 3;

    std::array<std::uint32_t, InlineIds> ids{};
    // How many ids are kept inline, or Spilled | the index of the list that keeps them all.
    std::uint32_t state = 0;

    /// Whether no id is filed here.
    bool empty() const { return state == 0; }
    /// The ids in the bucket.
    std::span<const std::uint32_t> View(const Spills& spills) const;
    /// Adds an id.
    void Add(std::uint32_t id, Spills& spills);
    /// Takes an id out (a stranger is harmless); an emptied bucket gives back its spill.
    void Remove(std::uint32_t id, Spills& spills);
};

}  // namespace satchel
