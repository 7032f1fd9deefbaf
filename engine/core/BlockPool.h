#pragma once
// Equal-sized memory blocks handed out from large chunks, so the allocator is paid per chunk.

#include <cstddef>
#include <memory>
#include <vector>

namespace satchel {

/// Hands out blocks of one size from chunks it allocates a few hundred at a time, and takes
/// them back for reuse; chunks are kept until the pool goes. Blocks are aligned like `new`.
/// Under AddressSanitizer a block that is not handed out is poisoned, so a use after release
/// is still reported (until the block is handed out again). Main thread only.
class BlockPool {
public:
    /// A pool of blocks of at least `blockSize` bytes (rounded up to the alignment).
    explicit BlockPool(std::size_t blockSize, std::size_t blocksPerChunk = 256);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    /// A block, uninitialised.
    void* Allocate();
    /// Takes back a block this pool handed out.
    void Release(void* block);

    /// The size of each block.
    std::size_t blockSize() const { return blockSize_; }
    /// Blocks handed out and not yet released.
    std::size_t inUse() const { return chunks_.size() * blocksPerChunk_ - free_.size(); }

private:
    void AddChunk();

    std::size_t blockSize_;
    std::size_t blocksPerChunk_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::vector<void*> free_;  // kept apart from the blocks, so the blocks can be poisoned
};

}  // namespace satchel
