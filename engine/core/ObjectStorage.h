#pragma once
// Where game objects, components and their life tokens live: pools by size class.

#include <cstddef>

namespace satchel {

/// The memory of scene objects. A level makes and drops thousands of objects at once; pools
/// of equal blocks per size class (multiples of 16 bytes up to 1 KiB) make that cost a few
/// chunk allocations instead of one allocation per object, component and life token.
/// Larger requests go to the ordinary allocator. Memory stays in the pools for the next
/// level. Main thread only, like everything that makes objects.
class ObjectStorage {
public:
    /// Memory for `size` bytes, aligned like `new`.
    static void* Allocate(std::size_t size);
    /// Gives back memory from Allocate with the same size.
    static void Release(void* memory, std::size_t size);
};

}  // namespace satchel
