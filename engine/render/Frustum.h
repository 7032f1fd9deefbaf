#pragma once
// The space a camera sees, for leaving out what it cannot see.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// The six planes around what a camera sees (a truncated pyramid, or a box for a parallel
/// projection), taken from its view-projection matrix.
class Frustum {
public:
    /// The frustum of a world-to-clip matrix (projection × world-to-camera).
    static Frustum FromViewProjection(const Mat4& viewProjection);

    /// False only when the box lies wholly outside one of the planes, so a box crossing an
    /// edge counts as seen (and, rarely, one just beyond a corner too).
    bool Intersects(const Bounds& box) const;

private:
    // A plane as normal · point + distance = 0, the inside where it is positive.
    struct Plane {
        Vec3 normal;
        float distance;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace satchel
