#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/WeaponMotion.h"

namespace satchel {

namespace {

// Moves `weight` towards `target` with the time constant `seconds`.
float Blend(float weight, float target, float seconds, float deltaTime) {
    if (seconds <= 0.0f) return target;
    return weight + (target - weight) * (1.0f - std::exp(-deltaTime / seconds));
}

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
    Advance(*controller, Time::deltaTime);
    ApplyPose(*controller);
}

bool Animator::ConsumeTrigger(const std::string& name) {
    auto found = triggers_.find(name);
    if (found == triggers_.end()) return false;
    triggers_.erase(found);
    return true;
}

void Animator::Advance(const WeaponMotion& motion, float deltaTime) {
    if (sinceShot_ >= 0.0f) sinceShot_ += deltaTime;
    if (ConsumeTrigger(motion.fireTrigger)) sinceShot_ = deltaTime;
    reloadLeft_ = std::max(reloadLeft_ - deltaTime, 0.0f);
    if (ConsumeTrigger(motion.reloadTrigger)) reloadLeft_ = motion.reloadSeconds;

    bool lowered = reloadLeft_ > 0.0f || GetBool(motion.reloadingFlag);
    loweredWeight_ = Blend(loweredWeight_, lowered ? 1.0f : 0.0f, motion.blendSeconds, deltaTime);
    bool moving = GetBool(motion.movingFlag);
    movingWeight_ = Blend(movingWeight_, moving ? 1.0f : 0.0f, motion.blendSeconds, deltaTime);
    if (moving) {
        bobPhase_ = Mathf::Repeat(
            bobPhase_ + deltaTime * motion.bobCyclesPerSecond * 2.0f * Mathf::PI, 2.0f * Mathf::PI);
    }
}

void Animator::ApplyPose(const WeaponMotion& motion) {
    float kick = KickStrength(sinceShot_, motion.recoilSeconds);
    // The bob traces a flat figure eight: one sway left and right per two dips.
    Vec3 bob{std::sin(bobPhase_) * motion.bobWidth,
             -std::abs(std::cos(bobPhase_)) * motion.bobHeight, 0.0f};
    Vec3 offset = bob * movingWeight_ + Vec3{0.0f, -motion.reloadDrop * loweredWeight_, 0.0f} +
                  Vec3{0.0f, 0.0f, -motion.recoilDistance * kick};
    float pitch = motion.reloadDegrees * loweredWeight_ - motion.recoilDegrees * kick;
    transform()->SetLocalPosition(restPosition_ + offset);
    transform()->SetLocalRotation(restRotation_ * Quat::Euler(pitch, 0.0f, 0.0f));
}

}  // namespace satchel
