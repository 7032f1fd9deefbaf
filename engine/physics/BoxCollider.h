#pragma once
// A box-shaped collider that follows its object's position, rotation and scale.

#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"

namespace satchel {

/// A box given in its object's local space by a centre and a size (one unit cube by default),
/// turned and scaled with the object.
class BoxCollider : public Collider {
public:
    /// The box's centre in the object's local space.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 value);
    /// The box's size in the object's local space.
    Vec3 size() const { return size_; }
    void SetSize(Vec3 value);

    using Collider::WorldBox;
    OrientedBox WorldBox(const WorldPose& pose, std::size_t index) const override;

private:
    Vec3 center_ = Vec3::zero();
    Vec3 size_ = Vec3::one();
};

}  // namespace satchel
