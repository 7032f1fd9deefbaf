/*
 * Plays a vibration path on top of a transform's local pose. Startup records the pose and makes
 * the path, then each Apply samples an offset and writes base plus offset. The value last written
 * is remembered, so that a different value found on the next step reveals an outside change, which
 * becomes the new base.
 */
#include "engine/tween/VibrationTweener.h"

#include <utility>

#include "engine/tween/Vibration.h"

namespace satchel {

VibrationTweener::VibrationTweener(Transform* transform, Channel channel,
                                   std::function<std::vector<Vec3>()> makePath)
    : transform_(transform), channel_(channel), makePath_(std::move(makePath)) {
    SetTarget(transform);
    ease = EaseCurve::Of(Ease::Linear);
}

void VibrationTweener::Startup() {
    basePosition_ = writtenPosition_ = transform_->localPosition();
    baseRotation_ = writtenRotation_ = transform_->localRotation();
    path_ = makePath_();
}

void VibrationTweener::Apply(float eased, int /*increments*/) {
    Vec3 offset = Vibration::Sample(path_, eased);
    if (channel_ == Channel::LocalPosition) {
        ApplyToPosition(offset);
    } else {
        ApplyToRotation(offset);
    }
}

void VibrationTweener::ApplyToPosition(Vec3 offset) {
    Vec3 now = transform_->localPosition();
    for (int axis = 0; axis < 3; ++axis) {
        // Compared axis by axis: if x was written as 2.3 and now reads 5, only the base of x
        // becomes 5.
        if (now[axis] != writtenPosition_[axis]) basePosition_[axis] = now[axis];
    }
    transform_->SetLocalPosition(basePosition_ + offset);
    writtenPosition_ = transform_->localPosition();
}

void VibrationTweener::ApplyToRotation(Vec3 offset) {
    Quat now = transform_->localRotation();
    // A rotation is compared and replaced as a whole, since its components do not stand for
    // separate axes.
    if (!(now == writtenRotation_)) baseRotation_ = now;
    transform_->SetLocalRotation(baseRotation_ * Quat::Euler(offset));
    // Read back: the transform keeps a normalized copy of what it is given.
    writtenRotation_ = transform_->localRotation();
}

// Only the path is renewed; the base stays, so outside changes picked up so far survive the loop.
void VibrationTweener::RestartLoop() {
    path_ = makePath_();
}

}  // namespace satchel
