/*
 * Turns a play head position into an animated value. Goto waits out the delay, runs Startup and
 * onStart on first passing it, asks Locate for the play and the progress in it, then applies the
 * eased value and finishes at the end. The head may also move backwards, as in a looping sequence:
 * an earlier position reopens a completed tween, while a killed one stays dead.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace satchel {

namespace {

// Frame times summed up fall short of a round duration by a hair; that close counts as there.
constexpr double kTolerance = 1e-5;

}  // namespace

void Tweener::SetTarget(Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
}

double Tweener::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void Tweener::ForEachChild(const std::function<void(Tweener&)>& /*visit*/) {}

void Tweener::Goto(double position) {
    if (killed_ || (complete_ && position >= FullDuration())) return;
    if (TargetLost()) {
        killed_ = true;
        return;
    }
    double previous = position_;
    position_ = position;
    if (BeforeDelay(position)) {
        complete_ = false;
        // Only the step that crosses back over the delay restores the start value. Position -1
        // lies before even a zero delay, which SequenceTweener::RestartLoop relies on.
        if (startedUp_ && !BeforeDelay(previous)) Rewind();
        return;
    }
    if (!startedUp_) {
        startedUp_ = true;
        Startup();
        if (onStart) onStart();
        if (!active()) return;
    }
    Place place = Locate(std::max(0.0, position - delay));
    complete_ = false;
    if (place.loop != loop_) EnterLoop(place.loop);
    ApplyAt(place.loop, place.t);
    if (onUpdate) onUpdate();
    if (place.done && !killed_) Finish();
}

void Tweener::Complete() {
    if (!active()) return;
    if (loops >= 0) {
        Goto(FullDuration());
        return;
    }
    // Endless loops end with the play that is running.
    Goto(std::max(position_, static_cast<double>(delay)));
    if (!active()) return;
    ApplyAt(loop_, 1.0f);
    if (onUpdate) onUpdate();
    if (!killed_) Finish();
}

void Tweener::Kill(bool complete) {
    // Completing comes first because Goto ignores a killed tween.
    if (complete) Complete();
    killed_ = true;
}

bool Tweener::BeforeDelay(double position) const {
    return position < delay - kTolerance;
}

// With duration 0.5 and 3 loops, a play time of 0.7 gives loop 1 and t 0.4, which Yoyo mirrors to
// 0.6. At 0.499999 the tolerance already picks loop 1, and the clamp lifts the slightly negative t
// to 0.
Tweener::Place Tweener::Locate(double playTime) const {
    int plays = std::max(loops, 1);
    // A zero duration must not reach the division below; endless loops then stay in play 0 and are
    // never done.
    if (duration <= 0.0f) return {loops < 0 ? 0 : plays - 1, 1.0f, loops >= 0};
    if (loops >= 0 && playTime >= static_cast<double>(duration) * plays - kTolerance)
        return {plays - 1, 1.0f, true};
    int loop = static_cast<int>(std::floor((playTime + kTolerance) / duration));
    double t = (playTime - static_cast<double>(loop) * duration) / duration;
    return {loop, Mathf::Clamp01(static_cast<float>(t)), false};
}

float Tweener::EasedAt(int loop, float t) const {
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    return ease.Evaluate(backwards ? 1.0f - t : t);
}

void Tweener::EnterLoop(int loop) {
    if (loop > loop_) {
        // The play that ended gets its exact end value before the next one begins.
        ApplyAt(loop_, 1.0f);
        if (loopType != LoopType::Yoyo) RestartLoop();
    }
    loop_ = loop;
}

void Tweener::Rewind() {
    loop_ = 0;
    ApplyAt(0, 0.0f);
    if (onUpdate) onUpdate();
}

void Tweener::ApplyAt(int loop, float t) {
    Apply(EasedAt(loop, t), IncrementsAt(loop));
}

void Tweener::Finish() {
    // Set before the callback, so a Complete called from it returns at once.
    complete_ = true;
    if (onComplete) onComplete();
}

}  // namespace satchel
