#pragma once
// Axis-aligned boxes in world space: the broad shape the physics sorts colliders by.

#include "engine/math/Vec3.h"

namespace satchel {

/// An axis-aligned box given by its lowest and highest corners.
struct Bounds {
    Vec3 min;
    Vec3 max;

    /// Whether the two boxes share any point (touching counts).
    constexpr bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

}  // namespace satchel
