#pragma once
// The base of everything that lives in a scene and can be destroyed.

#include <memory>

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

    /// True until the object is destroyed.
    bool alive() const { return life_->alive; }
    /// The token Refs share with this object.
    const std::shared_ptr<LifeToken>& life() const { return life_; }

protected:
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

}  // namespace satchel
