#pragma once
// A tween made of other tweens and callbacks placed on a timeline.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tweener.h"

namespace satchel {

/// A timeline of tweens and callbacks. Its duration is the end of its last part; it loops,
/// eases (linear unless told) and is killed like any tween. Each part reads its start value
/// when the play head first reaches it. Callbacks run when the play head passes their time
/// in either direction. Endless parts play once: a timeline has to end.
class SequenceTweener : public Tweener {
public:
    SequenceTweener();

    /// Puts a tween on the timeline at `at` seconds; the sequence takes it over.
    void Insert(float at, std::shared_ptr<Tweener> tween);
    /// Puts a tween after everything so far.
    void Append(std::shared_ptr<Tweener> tween) { Insert(duration, std::move(tween)); }
    /// Puts a tween at the same time as the part inserted or appended last.
    void Join(std::shared_ptr<Tweener> tween) { Insert(lastStart_, std::move(tween)); }
    /// Extends the timeline by a pause.
    void AppendInterval(float seconds);
    /// Puts a callback at `at` seconds.
    void InsertCallback(float at, std::function<void()> callback);

    void ForEachChild(const std::function<void(Tweener&)>& visit) override;

protected:
    void Apply(float eased, int increments) override;
    void RestartLoop() override;

private:
    struct Part {
        float start;
        std::shared_ptr<Tweener> tween;
    };
    struct Callback {
        float at;
        std::function<void()> run;
    };
    void MoveParts(double head, bool forward);
    void RunCallbacksBetween(double from, double to);

    std::vector<Part> parts_;  // by start time
    std::vector<Callback> callbacks_;
    float lastStart_ = 0.0f;
    double head_ = -1.0;  // play head within the play; -1 before anything was passed
};

}  // namespace satchel
