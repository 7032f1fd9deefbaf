#pragma once
// The running state every tween shares: timing, loops, easing, callbacks and its target.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/TweenOptions.h"

namespace satchel {

/// One tween as the tween manager runs it. Its play head counts seconds from its creation:
/// first `delay`, then `loops` plays of `duration`. Start values are read when the delay
/// is over (not at creation), so a tween in a sequence starts where the tweens before it
/// left off. Subclasses read their start values in Startup and set the animated value in
/// Apply; a plain Tweener animates nothing and serves as a delayed call.
class Tweener {
public:
    virtual ~Tweener() = default;

    /// Seconds of one play.
    float duration = 0.0f;
    /// Seconds before the first play; loops do not repeat it.
    float delay = 0.0f;
    /// Number of plays; -1 plays forever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    EaseCurve ease = EaseCurve::Of(Ease::OutQuad);
    TweenTime time = TweenTime::Scaled;
    /// The end value is an offset from the start value.
    bool relative = false;
    /// A name to kill or query the tween by.
    std::string id;
    /// Runs once when the delay is over, before the first value is set.
    std::function<void()> onStart;
    /// Runs after every change of the animated value.
    std::function<void()> onUpdate;
    /// Runs once, after the end value is set.
    std::function<void()> onComplete;

    /// The object the tween animates; the tween dies silently once it is destroyed.
    void SetTarget(Object* target);
    /// The target, or nullptr when there is none or it was destroyed.
    Object* target() const { return target_.get(); }

    /// Moves the play head to `position` seconds after creation and applies the value there.
    void Goto(double position);
    /// Jumps to the end (of the current play, for endless loops), running OnComplete.
    void Complete();
    /// Stops the tween where it is, or at its end when `complete` is set.
    void Kill(bool complete = false);

    /// Neither finished nor killed.
    bool active() const { return !complete_ && !killed_; }
    bool complete() const { return complete_; }
    /// Seconds since creation on the tween's clock.
    double position() const { return position_; }
    /// Delay plus every play; infinite for endless loops.
    double FullDuration() const;

    /// Calls `visit` for each tween directly inside this one (a sequence's parts).
    virtual void ForEachChild(const std::function<void(Tweener&)>& visit);

    // Engine use: set when a sequence took the tween over.
    bool nested = false;

protected:
    /// Reads the start values; called once, when the delay is over.
    virtual void Startup() {}
    /// Sets the animated value for eased progress `eased` of a play, after `increments`
    /// whole changes already added by incremental loops.
    virtual void Apply(float /*eased*/, int /*increments*/) {}
    /// Called when a restarting loop begins again from its start.
    virtual void RestartLoop() {}

private:
    struct Place {
        int loop;
        float t;
        bool done;
    };
    bool BeforeDelay(double position) const;
    Place Locate(double playTime) const;
    float EasedAt(int loop, float t) const;
    int IncrementsAt(int loop) const { return loopType == LoopType::Incremental ? loop : 0; }
    void EnterLoop(int loop);
    void Rewind();
    void ApplyAt(int loop, float t);
    void Finish();
    bool TargetLost() const { return hasTarget_ && !target_; }

    Ref<Object> target_;
    bool hasTarget_ = false;
    double position_ = 0.0;
    int loop_ = 0;
    bool startedUp_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace satchel
