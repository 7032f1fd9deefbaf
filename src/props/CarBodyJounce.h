#pragma once
// The endless small jolts of a car body on a rough road.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// Shakes its object's rotation for ever, in two-second rounds that never fade.
class CarBodyJounce : public Component {
public:
    /// Largest tilt about each axis, in degrees.
    Vec3 shakeStrength{1.5f, 0.0f, 0.75f};
    /// About this many jolts a second.
    std::int32_t vibrato = 5;
    /// How far each jolt turns from straight back, in degrees.
    float randomness = 90.0f;

    void Start() override;
};

}  // namespace satchel
