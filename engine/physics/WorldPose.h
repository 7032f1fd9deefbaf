#pragma once
// Where a transform stands in the world, read once for all the colliders on its object.

#include <array>

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/OrientedBox.h"

namespace satchel {

class Transform;

/// A transform's world matrix, rotation and scale: what a collider's shape is computed from.
/// Reading them walks up the parents, so the physics reads them once per object and moment.
struct WorldPose {
    Mat4 localToWorld;
    Quat rotation;
    Vec3 scale;
    std::array<Vec3, 3> axes;  // the rotation's right, up and forward, shared by every box

    /// The pose of the transform as it stands now.
    static WorldPose Of(const Transform& transform);
    /// A box of this centre and size in the transform's space, in world space.
    OrientedBox Place(Vec3 center, Vec3 size) const;
};

}  // namespace satchel
