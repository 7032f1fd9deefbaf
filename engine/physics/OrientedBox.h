#pragma once
// Boxes turned in world space: the exact shape ray casts and trigger overlaps test.

#include <array>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// A box in world space: its centre, three unit axes and the half size along each axis.
struct OrientedBox {
    /// Where a ray enters a box and the outward normal of the face it enters through.
    struct RayEntry {
        float distance = 0.0f;
        Vec3 normal;
    };

    Vec3 center;
    std::array<Vec3, 3> axes = {Vec3::right(), Vec3::up(), Vec3::forward()};
    Vec3 halfExtents;

    /// The box around a centre, turned by a rotation, with these half sizes.
    static OrientedBox Posed(Vec3 center, Quat rotation, Vec3 halfExtents);

    /// The smallest axis-aligned box around this one.
    Bounds bounds() const;
    /// Whether every axis lies along a world axis (unturned, or turned by quarter turns), so
    /// that the box is its own bounds.
    bool isAxisAligned() const;
    /// Where a ray (unit direction) first enters the box within maxDistance; nothing when it
    /// misses, or when it starts inside, since a ray never hits the box it leaves.
    std::optional<RayEntry> Raycast(Vec3 origin, Vec3 unitDirection, float maxDistance) const;
    /// The same test against an axis-aligned box, with no axes to project on.
    static std::optional<RayEntry> RaycastAligned(const Bounds& box, Vec3 origin,
                                                  Vec3 unitDirection, float maxDistance);
    /// Whether the boxes share a volume; boxes that only touch do not overlap.
    bool Overlaps(const OrientedBox& other) const;
};

}  // namespace satchel
