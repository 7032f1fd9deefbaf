#pragma once
// The base of everything that lives in a scene and can be destroyed.

#include <cstddef>
#include <memory>
#include <new>

#include "engine/core/ObjectStorage.h"
#include "engine/core/ObjectStorageAllocator.h"

namespace satchel {

/// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

/// Something that lives in a scene: a game object or a component.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Game objects and components live in ObjectStorage's pools; over-aligned types, which
    // the pools do not serve, use the ordinary aligned allocator.
    static void* operator new(std::size_t size) { return ObjectStorage::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) {
        ObjectStorage::Release(memory, size);
    }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::align_val_t alignment) {
        ::operator delete(memory, alignment);
    }

    /// True until the object is destroyed.
    bool alive() const { return life_->alive; }
    /// The token Refs share with this object.
    const std::shared_ptr<LifeToken>& life() const { return life_; }

protected:
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_ =
        std::allocate_shared<LifeToken>(ObjectStorageAllocator<LifeToken>());
};

}  // namespace satchel
