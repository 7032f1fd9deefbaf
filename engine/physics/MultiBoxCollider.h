#pragma once
// Many boxes that act as one collider: the blocks of a level drawn by one object.

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"

namespace satchel {

/// Boxes given in the object's local space by centre and size, turned and scaled with the
/// object, that rays and triggers meet as the boxes of one collider: a ray meets each box it
/// crosses (RaycastAll gives a hit per box), a trigger pairs with the collider once. It spares
/// a component per box where a level files thousands of them on a few objects.
class MultiBoxCollider : public Collider {
public:
    /// A box in the object's local space.
    struct Box {
        Vec3 center;
        Vec3 size;
    };

    /// Replaces the boxes (all at once: a registered collider is filed again each time).
    void SetBoxes(std::vector<Box> boxes);
    /// The boxes, in the order they were added.
    const std::vector<Box>& boxes() const { return boxes_; }

    std::size_t boxCount() const override { return boxes_.size(); }
    using Collider::WorldBox;
    OrientedBox WorldBox(const WorldPose& pose, std::size_t index) const override;

private:
    std::vector<Box> boxes_;
};

}  // namespace satchel
