#include "engine/core/ObjectStorage.h"

#include <array>
#include <memory>
#include <new>

#include "engine/core/BlockPool.h"

namespace satchel {

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kClasses = kLargestPooled / kStep;

struct Pools {
    std::array<std::unique_ptr<BlockPool>, kClasses> bySize;

    BlockPool& For(std::size_t size) {
        std::size_t index = (size - 1) / kStep;
        if (!bySize[index]) bySize[index] = std::make_unique<BlockPool>((index + 1) * kStep);
        return *bySize[index];
    }
};

Pools& ThePools() {
    // Never destroyed: objects held by other statics may be freed at exit after any
    // destructor of ours would have run.
    static Pools* pools = new Pools();
    return *pools;
}

bool Pooled(std::size_t size) {
    return size > 0 && size <= kLargestPooled;
}

}  // namespace

void* ObjectStorage::Allocate(std::size_t size) {
    return Pooled(size) ? ThePools().For(size).Allocate() : ::operator new(size);
}

void ObjectStorage::Release(void* memory, std::size_t size) {
    if (!memory) return;
    if (Pooled(size)) {
        ThePools().For(size).Release(memory);
    } else {
        ::operator delete(memory);
    }
}

}  // namespace satchel
