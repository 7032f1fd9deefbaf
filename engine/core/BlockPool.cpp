/*
 * Hands out fixed-size blocks of raw memory from large aligned chunks and takes them back, with
 * the bookkeeping kept in each chunk's head. A cursor names the word of free bits being used up:
 * allocation takes its lowest bit and moves forward when the word runs out, and a release behind
 * the cursor pulls it back. Hence no free block lies before the cursor, and a new chunk is added
 * only once the existing ones are full. Constructing and destroying objects is left to the caller.
 */
#include "engine/core/BlockPool.h"

#include <algorithm>
#include <bit>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SATCHEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SATCHEL_ASAN 1
#endif
#endif

#ifdef SATCHEL_ASAN
#include <sanitizer/asan_interface.h>
#define SATCHEL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define SATCHEL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define SATCHEL_POISON(address, size) ((void)(address), (void)(size))
#define SATCHEL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace satchel {

// The head of a chunk: its place in the pool; one bit per block, set while it is free, in
// the words that follow it.
struct BlockPool::Chunk {
    std::size_t index;
    std::size_t padding;

    std::uint64_t* freeBits() { return reinterpret_cast<std::uint64_t*>(this + 1); }
};

namespace {

// Blocks get the alignment plain new promises; a type aligned more strictly must not be placed in
// them.
constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kBitsPerWord = 64;

std::size_t RoundUp(std::size_t size, std::size_t to) {
    std::size_t at_least = size == 0 ? 1 : size;
    return (at_least + to - 1) / to * to;
}

std::size_t WordsFor(std::size_t blocks) {
    return (blocks + kBitsPerWord - 1) / kBitsPerWord;
}

std::size_t HeaderBytes(std::size_t blocks) {
    return RoundUp(sizeof(std::size_t) * 2 + WordsFor(blocks) * sizeof(std::uint64_t), kAlignment);
}

// As many blocks as fit after the header that maps them.
std::size_t BlocksThatFit(std::size_t chunkBytes, std::size_t blockSize) {
    // For 4096-byte chunks, 64-byte blocks and 16-byte alignment, the count starts at 64, whose
    // header leaves too little room, and settles at 63: 32 + 63 * 64 = 4064.
    std::size_t blocks = chunkBytes / blockSize;
    while (blocks > 0 && HeaderBytes(blocks) + blocks * blockSize > chunkBytes) --blocks;
    return blocks;
}

}  // namespace

// The chunk size becomes a power of two, which ChunkOf's mask needs, with room for at least one
// block. The cursor starts on noRoom_, which must read as zero so that the first Allocate adds a
// chunk.
BlockPool::BlockPool(std::size_t blockSize, std::size_t chunkBytes)
    : blockSize_(RoundUp(blockSize, kAlignment)),
      chunkBytes_(std::bit_ceil(std::max(chunkBytes, HeaderBytes(1) + blockSize_))),
      blocksPerChunk_(BlocksThatFit(chunkBytes_, blockSize_)),
      headerBytes_(HeaderBytes(blocksPerChunk_)),
      wordsPerChunk_(WordsFor(blocksPerChunk_)),
      cursorBits_(&noRoom_) {
    static_assert(sizeof(Chunk) == sizeof(std::size_t) * 2);
}

BlockPool::~BlockPool() {
    // Chunks go back to the allocator whole; it must not find them poisoned.
    for (Chunk* chunk : chunks_) {
        SATCHEL_UNPOISON(chunk, chunkBytes_);
        ::operator delete (static_cast<void*>(chunk), std::align_val_t{chunkBytes_});
    }
}

void* BlockPool::Allocate() {
    while (*cursorBits_ == 0) AdvanceCursor();
    auto bit = static_cast<std::size_t>(std::countr_zero(*cursorBits_));
    *cursorBits_ &= *cursorBits_ - 1;
    ++inUse_;
    std::byte* block = cursorBlocks_ + bit * blockSize_;
    SATCHEL_UNPOISON(block, blockSize_);
    return block;
}

void BlockPool::Release(void* block) {
    Chunk& chunk = ChunkOf(block);
    auto place =
        static_cast<std::size_t>(static_cast<std::byte*>(block) - BlocksOf(chunk)) / blockSize_;
    // Block 70 is bit 6 of word 1.
    std::size_t word = place / kBitsPerWord;
    chunk.freeBits()[word] |= std::uint64_t{1} << (place % kBitsPerWord);
    --inUse_;
    // The cursor only moves forward by itself, so a block freed in an earlier word would otherwise
    // stay unused.
    if (chunk.index < cursorChunk_ || (chunk.index == cursorChunk_ && word < cursorWord_))
        PlaceCursor(chunk.index, word);
    SATCHEL_POISON(block, blockSize_);
}

void BlockPool::AdvanceCursor() {
    if (cursorBits_ == &noRoom_) {
        if (chunks_.empty()) AddChunk();
        PlaceCursor(0, 0);
    } else if (cursorWord_ + 1 < wordsPerChunk_) {
        PlaceCursor(cursorChunk_, cursorWord_ + 1);
    } else {
        if (cursorChunk_ + 1 == chunks_.size()) AddChunk();
        PlaceCursor(cursorChunk_ + 1, 0);
    }
}

void BlockPool::PlaceCursor(std::size_t chunk, std::size_t word) {
    cursorChunk_ = chunk;
    cursorWord_ = word;
    cursorBits_ = chunks_[chunk]->freeBits() + word;
    cursorBlocks_ = BlocksOf(*chunks_[chunk]) + word * kBitsPerWord * blockSize_;
}

// Works only for blocks of this pool: with 4096-byte chunks, 0x5A40 rounds down to 0x5000.
BlockPool::Chunk& BlockPool::ChunkOf(const void* block) const {
    auto address = reinterpret_cast<std::uintptr_t>(block);
    return *reinterpret_cast<Chunk*>(address & ~(std::uintptr_t{chunkBytes_} - 1));
}

std::byte* BlockPool::BlocksOf(Chunk& chunk) const {
    return reinterpret_cast<std::byte*>(&chunk) + headerBytes_;
}

void BlockPool::AddChunk() {
    // Aligned to its own size, so that a block's chunk is its address rounded down. Left
    // unfilled: every block is constructed over before use.
    void* memory = ::operator new (chunkBytes_, std::align_val_t{chunkBytes_});
    auto* chunk = new (memory) Chunk{chunks_.size(), 0};
    std::uint64_t* bits = chunk->freeBits();
    std::fill_n(bits, wordsPerChunk_, ~std::uint64_t{0});
    // Bits past the last block stay clear: with 70 blocks the second word gets only its low 6
    // bits.
    if (std::size_t rest = blocksPerChunk_ % kBitsPerWord)
        bits[wordsPerChunk_ - 1] = (std::uint64_t{1} << rest) - 1;
    SATCHEL_POISON(BlocksOf(*chunk), chunkBytes_ - headerBytes_);
    chunks_.push_back(chunk);
}

}  // namespace satchel
