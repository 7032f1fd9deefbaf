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

// The head of a chunk: its place in the pool, and one bit per block, set while it is free,
// in the words that follow it.
struct BlockPool::Chunk {
    std::uint32_t index;
    std::uint32_t freeCount;
    std::uint32_t firstWord;  // no free block lies in a word before this one
    std::uint32_t words;

    std::uint64_t* freeBits() { return reinterpret_cast<std::uint64_t*>(this + 1); }
};

namespace {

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
    return RoundUp(sizeof(std::uint32_t) * 4 + WordsFor(blocks) * sizeof(std::uint64_t),
                   kAlignment);
}

// As many blocks as fit after the header that maps them.
std::size_t BlocksThatFit(std::size_t chunkBytes, std::size_t blockSize) {
    std::size_t blocks = chunkBytes / blockSize;
    while (blocks > 0 && HeaderBytes(blocks) + blocks * blockSize > chunkBytes) --blocks;
    return blocks;
}

}  // namespace

BlockPool::BlockPool(std::size_t blockSize, std::size_t chunkBytes)
    : blockSize_(RoundUp(blockSize, kAlignment)),
      chunkBytes_(std::bit_ceil(std::max(chunkBytes, HeaderBytes(1) + blockSize_))),
      blocksPerChunk_(BlocksThatFit(chunkBytes_, blockSize_)),
      headerBytes_(HeaderBytes(blocksPerChunk_)) {
    static_assert(sizeof(Chunk) == sizeof(std::uint32_t) * 4);
}

BlockPool::~BlockPool() {
    // Chunks go back to the allocator whole; it must not find them poisoned.
    for (Chunk* chunk : chunks_) {
        SATCHEL_UNPOISON(chunk, chunkBytes_);
        ::operator delete (static_cast<void*>(chunk), std::align_val_t{chunkBytes_});
    }
}

void* BlockPool::Allocate() {
    SkipFullChunks();
    if (firstWithRoom_ == chunks_.size()) AddChunk();
    Chunk& chunk = *chunks_[firstWithRoom_];
    std::uint64_t* bits = chunk.freeBits();
    std::uint32_t word = chunk.firstWord;
    while (bits[word] == 0) ++word;
    auto bit = static_cast<std::size_t>(std::countr_zero(bits[word]));
    bits[word] &= bits[word] - 1;
    chunk.firstWord = word;
    --chunk.freeCount;
    ++inUse_;
    std::byte* block = BlocksOf(chunk) + (word * kBitsPerWord + bit) * blockSize_;
    SATCHEL_UNPOISON(block, blockSize_);
    return block;
}

void BlockPool::Release(void* block) {
    Chunk& chunk = ChunkOf(block);
    auto place =
        static_cast<std::size_t>(static_cast<std::byte*>(block) - BlocksOf(chunk)) / blockSize_;
    auto word = static_cast<std::uint32_t>(place / kBitsPerWord);
    chunk.freeBits()[word] |= std::uint64_t{1} << (place % kBitsPerWord);
    chunk.firstWord = std::min(chunk.firstWord, word);
    ++chunk.freeCount;
    --inUse_;
    firstWithRoom_ = std::min<std::size_t>(firstWithRoom_, chunk.index);
    SATCHEL_POISON(block, blockSize_);
}

void BlockPool::SkipFullChunks() {
    while (firstWithRoom_ < chunks_.size() && chunks_[firstWithRoom_]->freeCount == 0)
        ++firstWithRoom_;
}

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
    auto* chunk = new (memory) Chunk{static_cast<std::uint32_t>(chunks_.size()),
                                     static_cast<std::uint32_t>(blocksPerChunk_), 0,
                                     static_cast<std::uint32_t>(WordsFor(blocksPerChunk_))};
    std::uint64_t* bits = chunk->freeBits();
    std::fill_n(bits, chunk->words, ~std::uint64_t{0});
    if (std::size_t rest = blocksPerChunk_ % kBitsPerWord)
        bits[chunk->words - 1] = (std::uint64_t{1} << rest) - 1;
    SATCHEL_POISON(BlocksOf(*chunk), chunkBytes_ - headerBytes_);
    chunks_.push_back(chunk);
}

}  // namespace satchel
