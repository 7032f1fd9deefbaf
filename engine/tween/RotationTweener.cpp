/*
 * Turns a transform by blending from the rotation it has at startup to an end rotation. Startup
 * must run before Apply, since it fixes both ends and resolves relative targets. Apply then blends
 * either quaternions or Euler angles and adds the turns of completed increments.
 */
#include "engine/tween/RotationTweener.h"

#include <algorithm>
#include <cmath>

namespace satchel {

namespace {

// The rotation q applied `times` times over.
Quat Repeated(Quat q, int times) {
    // q and -q are the same rotation; a non-negative w selects the turn of at most 180 degrees.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    float half = std::acos(std::min(q.w, 1.0f));
    float sine = std::sin(half);
    // Almost no turn leaves no usable axis, and the division below would blow up.
    if (sine < 1e-6f) return Quat::identity();
    float scaled = half * static_cast<float>(times);
    float s = std::sin(scaled) / sine;
    return {q.x * s, q.y * s, q.z * s, std::cos(scaled)};
}

}  // namespace

RotationTweener::RotationTweener(Transform* transform, Space space, Vec3 endEuler, RotateMode mode)
    : transform_(transform),
      space_(space),
      mode_(mode),
      eulerTarget_(true),
      endEulerSetting_(endEuler) {
    SetTarget(transform);
}

// Without end angles only Fast can work, since Startup sets endEuler_ for Euler targets alone.
RotationTweener::RotationTweener(Transform* transform, Space space, Quat end)
    : transform_(transform),
      space_(space),
      mode_(RotateMode::Fast),
      eulerTarget_(false),
      endSetting_(end) {
    SetTarget(transform);
}

Quat RotationTweener::Read() const {
    return space_ == Space::World ? transform_->rotation() : transform_->localRotation();
}

void RotationTweener::Write(Quat rotation) const {
    if (space_ == Space::World) {
        transform_->SetRotation(rotation);
    } else {
        transform_->SetLocalRotation(rotation);
    }
}

void RotationTweener::Startup() {
    start_ = Read();
    startEuler_ = start_.eulerAngles();
    if (eulerTarget_) {
        endEuler_ = relative ? startEuler_ + endEulerSetting_ : endEulerSetting_;
        end_ = Quat::Euler(endEuler_);
    } else {
        end_ = relative ? start_ * endSetting_ : endSetting_;
    }
}

void RotationTweener::Apply(float eased, int increments) {
    if (mode_ == RotateMode::FastBeyond360) {
        float progress = static_cast<float>(increments) + eased;
        // From 0 to 720 degrees, one increment plus 0.5 gives progress 1.5 and an angle of 1080.
        Write(Quat::Euler(startEuler_ * (1.0f - progress) + endEuler_ * progress));
        return;
    }
    Quat turned = Quat::SlerpUnclamped(start_, end_, eased);
    if (increments > 0) turned = Repeated(end_ * Quat::Inverse(start_), increments) * turned;
    Write(turned.normalized());
}

}  // namespace satchel
