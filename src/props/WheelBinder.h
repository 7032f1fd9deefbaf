#pragma once
// A wheel and the track strip that follows its turning.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace satchel {

class Material;

/// What `AutoTireManager` keeps per wheel: the wheel, its strip's own material and the angle
/// the wheel stood at last frame.
struct WheelBinder {
    /// The wheel whose turning drives the strip.
    Ref<Transform> wheel;
    /// The strip's own material instance, whose texture offset moves.
    std::shared_ptr<Material> trackMat;
    /// The wheel's turn about its own x axis last frame, in degrees (0..360).
    float lastRotX = 0.0f;

    /// How far a wheel is turned about its own x axis, in degrees (0..360), read from where
    /// its forward axis points, so that a wheel rolling past the vertical keeps counting on.
    static float RollAngleOf(const Transform& wheel);
};

}  // namespace satchel
