/*
 * Mixes a controller's motions into one offset and writes it over the object's local pose. Setters
 * only store parameters by name; LateUpdate then advances each motion's state, using up triggers,
 * and ApplyPose sums the weighted poses. Start must have read the rest pose first, since each
 * frame's result is built from it.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimatorController.h"

namespace satchel {

namespace {

// Moves `weight` towards `target` with the time constant `seconds`.
float Blend(float weight, float target, float seconds, float deltaTime) {
    if (seconds <= 0.0f) return target;
    // Exponential easing keeps the same curve at any frame rate: from 0 towards 1, one time
    // constant reaches about 0.63.
    return weight + (target - weight) * (1.0f - std::exp(-deltaTime / seconds));
}

}  // namespace

void Animator::SetTrigger(std::string_view name) {
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.count(name) > 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto found = flags_.find(name); found != flags_.end()) {
        found->second = value;
    } else {
        flags_.emplace(name, value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    auto found = flags_.find(name);
    return found != flags_.end() && found->second;
}

void Animator::Start() {
    restPosition_ = transform()->localPosition();
    restRotation_ = transform()->localRotation();
}

void Animator::LateUpdate() {
    if (!controller) return;
    if (played_ != controller.get()) {
        played_ = controller.get();
        // States match motions by index, so another controller needs a fresh set.
        states_.assign(controller->motions.size(), MotionState{});
    }
    for (size_t i = 0; i < states_.size(); ++i)
        Advance(controller->motions[i], states_[i], Time::deltaTime);
    ApplyPose();
}

bool Animator::ConsumeTrigger(const std::string& name) {
    auto found = triggers_.find(name);
    if (found == triggers_.end()) return false;
    triggers_.erase(found);
    return true;
}

void Animator::Advance(const AnimatorMotion& motion, MotionState& state, float deltaTime) {
    // Counted down before the trigger is read, so a new trigger keeps its full hold this frame.
    state.holdLeft = std::max(state.holdLeft - deltaTime, 0.0f);
    // Using a trigger erases it, so of two motions sharing one only the earlier starts.
    if (!motion.trigger.empty() && ConsumeTrigger(motion.trigger)) {
        state.holdLeft = motion.holdSeconds;
        state.seconds = 0.0f;
    }
    bool playing = state.holdLeft > 0.0f || (!motion.flag.empty() && GetBool(motion.flag));
    if (playing) state.seconds += deltaTime;
    // The play time stands still once playing ends, so the last pose fades out.
    state.weight = Blend(state.weight, playing ? 1.0f : 0.0f, motion.blendSeconds, deltaTime);
}

void Animator::ApplyPose() {
    AnimatorPose offset;
    for (size_t i = 0; i < states_.size(); ++i) {
        const MotionState& state = states_[i];
        const AnimatorMotion& motion = controller->motions[i];
        if (state.weight > 0.0f && motion.pose)
            offset = offset + motion.pose(state.seconds) * state.weight;
    }
    // Set from rest, not from the current pose, or offsets would pile up each frame.
    transform()->SetLocalPosition(restPosition_ + offset.position);
    transform()->SetLocalRotation(restRotation_ * Quat::Euler(offset.eulerAngles));
}

}  // namespace satchel
