#pragma once
// Equal-sized memory blocks handed out from large chunks, so the allocator is paid per chunk.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace satchel {

/// Hands out blocks of one size from chunks it allocates a few hundred at a time, and takes
/// them back for reuse; chunks are kept until the pool goes. Blocks are aligned like `new`.
/// A block handed out is always the lowest free one (the first chunk with room, the first
/// free place in it), so a level built over the memory of one just released lies in memory
/// in the order it was made, as a first one does, however the old one was given back.
/// Under AddressSanitizer a block that is not handed out is poisoned, so a use after release
/// is still reported (until the block is handed out again). Main thread only.
class BlockPool {
public:
    /// Bytes of one chunk: a power of two, and chunks start on a multiple of it, so a block's
    /// chunk is found from its address alone.
    static constexpr std::size_t kDefaultChunkBytes = 64 * 1024;

    /// A pool of blocks of at least `blockSize` bytes (rounded up to the alignment), in
    /// chunks of `chunkBytes` (rounded up to a power of two that holds at least one block).
    explicit BlockPool(std::size_t blockSize, std::size_t chunkBytes = kDefaultChunkBytes);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    /// A block, uninitialised.
    void* Allocate();
    /// Takes back a block this pool handed out.
    void Release(void* block);

    /// The size of each block.
    std::size_t blockSize() const { return blockSize_; }
    /// How many blocks one chunk holds.
    std::size_t blocksPerChunk() const { return blocksPerChunk_; }
    /// Blocks handed out and not yet released.
    std::size_t inUse() const { return inUse_; }

private:
    struct Chunk;

    void AddChunk();
    Chunk& ChunkOf(const void* block) const;
    std::byte* BlocksOf(Chunk& chunk) const;
    /// Moves the cursor on to the next word of free bits (in the next chunk after the last
    /// word of one, in a new chunk after the last chunk).
    void AdvanceCursor();
    /// Puts the cursor on a word of a chunk.
    void PlaceCursor(std::size_t chunk, std::size_t word);

    std::size_t blockSize_;
    std::size_t chunkBytes_;
    std::size_t blocksPerChunk_;
    std::size_t headerBytes_;  // a chunk's header and map of free blocks, before its blocks
    std::size_t wordsPerChunk_;
    std::vector<Chunk*> chunks_;  // in the order they were made
    // No block before the cursor is free: the word of free bits it is on, where it is, and
    // the first of the 64 blocks that word maps.
    std::uint64_t* cursorBits_;
    std::size_t cursorChunk_ = 0;
    std::size_t cursorWord_ = 0;
    std::byte* cursorBlocks_ = nullptr;
    std::uint64_t noRoom_ = 0;  // the cursor's word before the first chunk
    std::size_t inUse_ = 0;
};

}  // namespace satchel
