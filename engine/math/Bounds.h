#pragma once
// Axis-aligned boxes: the broad shape physics sorts colliders by and cameras cull with.

#include <algorithm>

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// An axis-aligned box given by its lowest and highest corners.
struct Bounds {
    Vec3 min;
    Vec3 max;

    /// The box around both (inline: meshes take the union of every vertex).
    Bounds Union(const Bounds& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
    }
    /// The box around this box's eight corners after `m` moved them.
    Bounds Transformed(const Mat4& m) const;

    /// Whether the two boxes share any point (touching counts).
    constexpr bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

}  // namespace satchel
