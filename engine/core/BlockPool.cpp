#include "engine/core/BlockPool.h"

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

namespace {

constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

std::size_t RoundUp(std::size_t size) {
    std::size_t at_least = size == 0 ? 1 : size;
    return (at_least + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

BlockPool::BlockPool(std::size_t blockSize, std::size_t blocksPerChunk)
    : blockSize_(RoundUp(blockSize)), blocksPerChunk_(blocksPerChunk == 0 ? 1 : blocksPerChunk) {}

BlockPool::~BlockPool() {
    // Chunks go back to the allocator whole; it must not find them poisoned.
    for (auto& chunk : chunks_) SATCHEL_UNPOISON(chunk.get(), blockSize_ * blocksPerChunk_);
}

void* BlockPool::Allocate() {
    if (free_.empty()) AddChunk();
    void* block = free_.back();
    free_.pop_back();
    SATCHEL_UNPOISON(block, blockSize_);
    return block;
}

void BlockPool::Release(void* block) {
    SATCHEL_POISON(block, blockSize_);
    free_.push_back(block);
}

void BlockPool::AddChunk() {
    // new[] of bytes is aligned for any fundamental type, and blocks are multiples of that.
    // Left unfilled: every block is constructed over before use.
    auto chunk = std::make_unique_for_overwrite<std::byte[]>(blockSize_ * blocksPerChunk_);
    std::byte* start = chunk.get();
    SATCHEL_POISON(start, blockSize_ * blocksPerChunk_);
    free_.reserve(free_.size() + blocksPerChunk_);
    // Handed out from the front of the chunk first, which keeps new objects close together.
    for (std::size_t i = blocksPerChunk_; i-- > 0;) free_.push_back(start + i * blockSize_);
    chunks_.push_back(std::move(chunk));
}

}  // namespace satchel
