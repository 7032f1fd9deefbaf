/*
 * Keeps its boxes in local space and places one in the world each time it is asked for.
 */
#include "engine/physics/MultiBoxCollider.h"

#include <utility>

namespace satchel {

void MultiBoxCollider::SetBoxes(std::vector<Box> boxes) {
    boxes_ = std::move(boxes);
    ShapeChanged();
}

OrientedBox MultiBoxCollider::WorldBox(const WorldPose& pose, std::size_t index) const {
    // at() throws std::out_of_range for an index past the last box.
    const Box& box = boxes_.at(index);
    return pose.Place(box.center, box.size);
}

}  // namespace satchel
