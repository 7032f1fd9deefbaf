#pragma once
// An offset from the pose an animated object rests in.

#include "engine/math/Vec3.h"

namespace satchel {

/// How far a motion moves its object from rest: a shift of the local position and a turn by
/// Euler angles in degrees after the rest rotation. Offsets add up and scale by a weight.
struct AnimatorPose {
    /// Added to the rest position, in the parent's units.
    Vec3 position;
    /// Euler angles in degrees turned after the rest rotation.
    Vec3 eulerAngles;

    /// Both offsets added.
    AnimatorPose operator+(const AnimatorPose& other) const {
        return {position + other.position, eulerAngles + other.eulerAngles};
    }
    /// Both offsets scaled.
    AnimatorPose operator*(float weight) const { return {position * weight, eulerAngles * weight}; }
};

}  // namespace satchel
