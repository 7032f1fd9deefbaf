#pragma once
// One motion of an animation controller and the parameters that play it.

#include <functional>
#include <string>

#include "engine/render/AnimatorPose.h"

namespace satchel {

/// A motion an animator adds to its object's rest pose while the motion plays. A trigger
/// starts it afresh and keeps it playing for `holdSeconds`; a flag keeps it playing for as
/// long as it is set; either may be left empty. The motion blends in and out with the time
/// constant `blendSeconds` (0: at once).
struct AnimatorMotion {
    /// The trigger that starts the motion (empty: none).
    std::string trigger;
    /// How long a trigger keeps the motion playing.
    float holdSeconds = 0.0f;
    /// The flag that keeps the motion playing while set (empty: none).
    std::string flag;
    /// Time constant of blending in and out.
    float blendSeconds = 0.0f;
    /// The offset after `seconds` of play: counted from the last trigger, and paused while the
    /// motion does not play.
    std::function<AnimatorPose(float seconds)> pose;
};

}  // namespace satchel
