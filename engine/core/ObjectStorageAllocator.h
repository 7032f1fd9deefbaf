#pragma once
// A standard allocator over the object pools.

#include <cstddef>

#include "engine/core/ObjectStorage.h"

namespace satchel {

/// An allocator over ObjectStorage, for the shared state of life tokens.
template <class T>
struct ObjectStorageAllocator {
    using value_type = T;
    ObjectStorageAllocator() = default;
    template <class U>
    ObjectStorageAllocator(const ObjectStorageAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectStorage::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { ObjectStorage::Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ObjectStorageAllocator<U>&) const {
        return true;
    }
};

}  // namespace satchel
