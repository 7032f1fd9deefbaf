#pragma once
// An easing curve with its parameters, evaluated over normalized time.

#include "engine/tween/Ease.h"

namespace satchel {

/// An easing curve: which curve, plus the overshoot of Back curves or the amplitude and
/// period of Elastic ones. Evaluate maps time 0..1 to progress, 0 at 0 and 1 at 1.
struct EaseCurve {
    /// Overshoot of the Back curves unless told otherwise (about 10 % past the end).
    static constexpr float DefaultOvershoot = 1.70158f;

    Ease ease = Ease::OutQuad;
    /// Back: how far the curve overshoots. Elastic: the amplitude (at least 1).
    float overshootOrAmplitude = DefaultOvershoot;
    /// Elastic: the time of one spring swing as a part of the duration (0 picks the
    /// default, 0.3, or 0.45 for InOutElastic).
    float period = 0.0f;

    /// The curve with its default parameters.
    static EaseCurve Of(Ease ease);
    /// Progress at normalized time t (0..1); Back and Elastic leave 0..1 in between.
    float Evaluate(float t) const;
};

}  // namespace satchel
