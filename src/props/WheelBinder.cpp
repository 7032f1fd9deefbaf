#include "src/props/WheelBinder.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace satchel {

float WheelBinder::RollAngleOf(const Transform& wheel) {
    // A turn of θ about x carries forward (0, 0, 1) to (0, −sin θ, cos θ).
    Vec3 ahead = wheel.localRotation() * Vec3::forward();
    return Mathf::Repeat360(std::atan2(-ahead.y, ahead.z) * Mathf::Rad2Deg);
}

}  // namespace satchel
