#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace satchel {

void BoxCollider::SetCenter(Vec3 value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 value) {
    size_ = value;
    ShapeChanged();
}

OrientedBox BoxCollider::WorldBox() const {
    const Transform* pose = transform();
    Vec3 scaled = Vec3::Scale(size_, pose->lossyScale());
    Vec3 half{std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
    return OrientedBox::Posed(pose->TransformPoint(center_), pose->rotation(), half);
}

}  // namespace satchel
