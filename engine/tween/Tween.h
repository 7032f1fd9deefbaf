#pragma once
// The handle game code holds to configure, query, complete and kill a tween.

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace satchel {

class Object;
class Tweener;

/// A handle to a running tween, returned by the Tweens factories. The setters chain:
///
///   Tween step = Tweens::Move(transform(), target, 0.2f)
///                    .SetEase(Ease::InOutQuad)
///                    .OnComplete([this] { arrived = true; });
///
/// Set it up where it was made: it starts moving in the frame's next tween pass. An
/// empty handle (default-made, or from a factory given a missing target) ignores every call
/// and reads as inactive; so does the handle of a tween that finished or was killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Tweener> tweener) : tweener_(std::move(tweener)) {}

    /// Sets the easing curve with its default parameters.
    Tween& SetEase(Ease ease);
    /// Sets an easing curve with a Back overshoot or an Elastic amplitude.
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    /// Sets an Elastic curve with its amplitude and period (a part of the duration).
    Tween& SetEase(Ease ease, float amplitude, float period);
    /// Waits this many seconds before starting (once, not before each loop).
    Tween& SetDelay(float seconds);
    /// Plays `count` times (-1: forever), joining the plays as `type` says.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on game time (the default) or on real time, ignoring Time::timeScale.
    Tween& SetUpdate(TweenTime time);
    /// Treats the end value as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Names the tween so that Tweens::Kill and Tweens::IsTweening can find it.
    Tween& SetId(std::string id);
    /// Ties the tween to an object: Tweens::Kill(object) finds it and it dies with it.
    Tween& SetTarget(Object* target);
    /// Runs once when the delay is over, before the first value is set.
    Tween& OnStart(std::function<void()> callback);
    /// Runs after every change of the value.
    Tween& OnUpdate(std::function<void()> callback);
    /// Runs once, after the end value is set (not when killed without completing).
    Tween& OnComplete(std::function<void()> callback);

    /// Stops the tween where it is, or first jumps to its end when `complete` is set.
    void Kill(bool complete = false);
    /// Jumps to the end value and runs OnComplete; an endless tween ends its current play.
    void Complete();

    /// Still running (waiting in its delay counts).
    bool IsActive() const;
    /// Reached its end.
    bool IsComplete() const;
    /// Seconds of one play.
    float Duration() const;

    /// The running state (engine use: sequences take tweens over through it).
    const std::shared_ptr<Tweener>& tweener() const { return tweener_; }

protected:
    std::shared_ptr<Tweener> tweener_;
};

}  // namespace satchel
