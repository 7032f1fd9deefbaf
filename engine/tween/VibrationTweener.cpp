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
    startPosition_ = transform_->localPosition();
    startRotation_ = transform_->localRotation();
    path_ = makePath_();
}

void VibrationTweener::Apply(float eased, int /*increments*/) {
    Vec3 offset = Vibration::Sample(path_, eased);
    if (channel_ == Channel::LocalPosition) {
        transform_->SetLocalPosition(startPosition_ + offset);
    } else {
        transform_->SetLocalRotation(startRotation_ * Quat::Euler(offset));
    }
}

void VibrationTweener::RestartLoop() {
    path_ = makePath_();
}

}  // namespace satchel
