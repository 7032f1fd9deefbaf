#pragma once
// The handle of a sequence: a timeline of tweens, pauses and callbacks.

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace satchel {

class SequenceTweener;

/// A tween made of other tweens, built with Tweens::NewSequence():
///
///   Sequence entry = Tweens::NewSequence();
///   entry.AppendInterval(delay).Append(UiTweens::AnchorPos(rect, home, 1.0f));
///
/// A tween placed in a sequence is driven by it from then on, not by itself. Build the
/// sequence in the frame it was made; it loops, completes and is killed like any tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceTweener> tweener);

    /// Adds a tween after everything so far.
    Sequence& Append(const Tween& tween);
    /// Adds a tween at the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    /// Adds a tween at `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// Adds a pause after everything so far.
    Sequence& AppendInterval(float seconds);
    /// Adds a callback after everything so far.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Adds a callback at `atSeconds` from the sequence's start.
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    SequenceTweener* timeline() const;
};

}  // namespace satchel
