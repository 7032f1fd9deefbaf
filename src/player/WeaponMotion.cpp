#include "src/player/WeaponMotion.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/AnimatorController.h"

namespace satchel {

namespace {

// The strength of a kick `elapsed` seconds into a kick of `duration`: a quick rise over the
// first fifth, then an easing return to rest.
float KickStrength(float elapsed, float duration) {
    if (elapsed < 0.0f || elapsed >= duration) return 0.0f;
    float rise = duration * 0.2f;
    if (elapsed < rise) return elapsed / rise;
    float back = 1.0f - (elapsed - rise) / (duration - rise);
    return back * back;
}

}  // namespace

std::shared_ptr<const AnimatorController> WeaponMotion::Controller() const {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorMotion kick;
    kick.trigger = fireTrigger;
    kick.holdSeconds = recoilSeconds;
    kick.pose = [distance = recoilDistance, degrees = recoilDegrees,
                 duration = recoilSeconds](float seconds) {
        float strength = KickStrength(seconds, duration);
        return AnimatorPose{{0.0f, 0.0f, -distance * strength}, {-degrees * strength, 0.0f, 0.0f}};
    };
    // The trigger and the flag lower the weapon into one pose, so they share one motion.
    AnimatorMotion lowered;
    lowered.trigger = reloadTrigger;
    lowered.holdSeconds = reloadSeconds;
    lowered.flag = reloadingFlag;
    lowered.blendSeconds = blendSeconds;
    lowered.pose = [drop = reloadDrop, degrees = reloadDegrees](float) {
        return AnimatorPose{{0.0f, -drop, 0.0f}, {degrees, 0.0f, 0.0f}};
    };
    // The bob traces a flat figure eight: one sway left and right per two dips.
    AnimatorMotion bob;
    bob.flag = movingFlag;
    bob.blendSeconds = blendSeconds;
    bob.pose = [height = bobHeight, width = bobWidth,
                radiansPerSecond = bobCyclesPerSecond * 2.0f * Mathf::PI](float seconds) {
        float phase = seconds * radiansPerSecond;
        return AnimatorPose{{std::sin(phase) * width, -std::abs(std::cos(phase)) * height, 0.0f},
                            {}};
    };
    controller->motions = {std::move(kick), std::move(lowered), std::move(bob)};
    return controller;
}

}  // namespace satchel
