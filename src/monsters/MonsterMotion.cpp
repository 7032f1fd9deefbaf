/*
 * Turns the numbers of a MonsterMotion into four animator motions, each with a function from
 * seconds to a pose offset. Gait and nod are bound to flags and blend in and out; flinch and lunge
 * are bound to triggers and run for a fixed span. The functions copy the numbers they need, so
 * later changes to the MonsterMotion do not reach a controller already built.
 */
#include "src/monsters/MonsterMotion.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/AnimatorController.h"
#include "src/monsters/MonsterLook.h"

namespace satchel {

namespace {

constexpr float kFlinchSeconds = 0.3f;
constexpr float kLungeSeconds = 0.35f;

// A jolt that springs back: half a sine over the span, its tail damped away.
float Jolt(float seconds, float span) {
    if (seconds < 0.0f || seconds >= span) return 0.0f;
    float t = seconds / span;
    // Halfway through the span this gives 1 * 0.5 = 0.5, and the peak is about 0.58 near t = 0.35,
    // so a jerk never reaches its full distance or angle.
    return std::sin(t * Mathf::PI) * (1.0f - t);
}

AnimatorMotion Gait(const MonsterMotion& m) {
    AnimatorMotion gait;
    gait.flag = MonsterLook::kWalkingFlag;
    gait.blendSeconds = m.blendSeconds;
    gait.pose = [height = m.bobHeight, roll = m.swayDegrees,
                 radiansPerSecond = m.stepsPerSecond * Mathf::PI](float seconds) {
        // Half a sine wave per step: at 2.5 steps per second the bob repeats every 0.4 s and the
        // roll, which keeps its sign, every 0.8 s.
        float phase = seconds * radiansPerSecond;
        return AnimatorPose{{0.0f, std::abs(std::sin(phase)) * height, 0.0f},
                            {0.0f, 0.0f, std::sin(phase) * roll}};
    };
    return gait;
}

AnimatorMotion Jerk(const char* trigger, float span, float distance, float degrees) {
    AnimatorMotion jerk;
    jerk.trigger = trigger;
    jerk.holdSeconds = span;
    jerk.pose = [span, distance, degrees](float seconds) {
        float strength = Jolt(seconds, span);
        return AnimatorPose{{0.0f, 0.0f, distance * strength}, {degrees * strength, 0.0f, 0.0f}};
    };
    return jerk;
}

AnimatorMotion Nod(const MonsterMotion& m) {
    AnimatorMotion nod;
    nod.flag = MonsterLook::kTalkingFlag;
    nod.blendSeconds = m.blendSeconds * 3.0f;
    nod.pose = [degrees = m.nodDegrees](float seconds) {
        return AnimatorPose{{}, {std::sin(seconds * 2.0f * Mathf::PI) * degrees, 0.0f, 0.0f}};
    };
    return nod;
}

}  // namespace

std::shared_ptr<const AnimatorController> MonsterMotion::Controller() const {
    auto controller = std::make_shared<AnimatorController>();
    // Forward is +z and a positive pitch tips the top forward: the flinch goes the other way.
    controller->motions = {
        Gait(*this),
        Jerk(MonsterLook::kHitTrigger, kFlinchSeconds, -flinchDistance, -flinchDegrees),
        Jerk(MonsterLook::kAttackTrigger, kLungeSeconds, lungeDistance, lungeDegrees), Nod(*this)};
    return controller;
}

}  // namespace satchel
