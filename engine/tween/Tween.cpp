/*
 * Passes each call on a handle to the shared Tweener behind it; with no Tweener, setters do
 * nothing and queries give false or zero. Copies of a handle share one Tweener, so a change made
 * through one shows in all. The setters write its state without looking at whether it has started.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweener.h"

namespace satchel {

Tween& Tween::SetEase(Ease ease) {
    if (tweener_) tweener_->ease = EaseCurve::Of(ease);
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    if (tweener_) {
        tweener_->ease = EaseCurve::Of(ease);
        tweener_->ease.overshootOrAmplitude = overshootOrAmplitude;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    // This goes first because it replaces the whole curve and would wipe a period written earlier.
    SetEase(ease, amplitude);
    if (tweener_) tweener_->ease.period = period;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (tweener_) tweener_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (tweener_) {
        // Every negative count is stored as -1, the value for endless; 0 is kept, and Tweener
        // plays it once, as it does 1.
        tweener_->loops = count < 0 ? -1 : count;
        tweener_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(TweenTime time) {
    if (tweener_) tweener_->time = time;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (tweener_) tweener_->relative = relative;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (tweener_) tweener_->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    // Goes through the method, not a field, so that the pointer and the flag that a target was set
    // change together.
    if (tweener_) tweener_->SetTarget(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (tweener_) tweener_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (tweener_) tweener_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (tweener_) tweener_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // A callback may reset this handle while the tween finishes; the copy keeps it alive.
    if (auto tweener = tweener_) tweener->Kill(complete);
}

void Tween::Complete() {
    if (auto tweener = tweener_) tweener->Complete();
}

bool Tween::IsActive() const {
    return tweener_ && tweener_->active();
}

bool Tween::IsComplete() const {
    return tweener_ && tweener_->complete();
}

float Tween::Duration() const {
    return tweener_ ? tweener_->duration : 0.0f;
}

}  // namespace satchel
