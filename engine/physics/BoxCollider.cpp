#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace satchel {

void BoxCollider::SetCenter(Vec3 value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 value) {
    size_ = value;
    ShapeChanged();
}

OrientedBox BoxCollider::WorldBox(const WorldPose& pose) const {
    Vec3 scaled = Vec3::Scale(size_, pose.scale);
    Vec3 half{std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
    return OrientedBox::Posed(pose.localToWorld.MultiplyPoint3x4(center_), pose.rotation, half);
}

}  // namespace satchel
