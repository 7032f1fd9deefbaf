/*
 * Reads a transform's pose once, then turns local boxes into world boxes from it without asking
 * the transform again.
 */
#include "engine/physics/WorldPose.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace satchel {

WorldPose WorldPose::Of(const Transform& transform) {
    Quat rotation = transform.rotation();
    return {transform.localToWorldMatrix(),
            rotation,
            transform.lossyScale(),
            {rotation * Vec3::right(), rotation * Vec3::up(), rotation * Vec3::forward()}};
}

OrientedBox WorldPose::Place(Vec3 center, Vec3 size) const {
    Vec3 scaled = Vec3::Scale(size, scale);
    // A mirroring scale is negative, yet half extents must not be: size 2 at scale -3 gives 3.
    Vec3 half{std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
    return {localToWorld.MultiplyPoint3x4(center), axes, half};
}

}  // namespace satchel
