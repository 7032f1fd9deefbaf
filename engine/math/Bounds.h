#pragma once
// Axis-aligned boxes: the broad shape physics sorts colliders by and cameras cull with.

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// An axis-aligned box given by its lowest and highest corners.
struct Bounds {
    Vec3 min;
    Vec3 max;

    /// The box around both.
    Bounds Union(const Bounds& o) const;
    /// The box around this box's eight corners after `m` moved them.
    Bounds Transformed(const Mat4& m) const;

    /// Whether the two boxes share any point (touching counts).
    constexpr bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

}  // namespace satchel
