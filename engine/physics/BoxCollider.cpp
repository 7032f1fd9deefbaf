/*
 * Keeps the box in local space, reports each change to the physics, and places it in the world
 * only when asked.
 */
#include "engine/physics/BoxCollider.h"

namespace satchel {

void BoxCollider::SetCenter(Vec3 value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 value) {
    size_ = value;
    ShapeChanged();
}

OrientedBox BoxCollider::WorldBox(const WorldPose& pose, std::size_t /*index*/) const {
    return pose.Place(center_, size_);
}

}  // namespace satchel
