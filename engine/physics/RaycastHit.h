#pragma once
// What a ray cast reports about one collider it hit.

#include "engine/math/Vec3.h"

namespace satchel {

class Collider;

/// One collider a ray hit: where the ray met its surface, the surface normal there and
/// how far along the ray that was.
struct RaycastHit {
    Collider* collider = nullptr;  // valid for the rest of the frame
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

}  // namespace satchel
