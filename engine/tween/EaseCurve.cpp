/*
 * Computes eased progress from normalized time, with a small function or group of functions for
 * each curve family. Evaluate clamps the time, selects the function and hands the curve's
 * parameters to the Back and Elastic families. Many out forms are the in form with time and result
 * reversed, and many in-out forms join two half-size copies at the midpoint.
 */
#include "engine/tween/EaseCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace satchel {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

// The polynomial curves t^n and their mirrors.
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    // The first half equals (2t)^n / 2 and the second is its mirror, so both give 0.5 at the
    // middle. For n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(2.0f - 2.0f * t, n) * 0.5f;
}

// The exponential formulas only come close to their ends: InExpo's would give 2^-10, about 0.001,
// at t = 0. Returning t there makes the ends exact.
bool AtEnd(float t) {
    return t <= 0.0f || t >= 1.0f;
}

float InExpo(float t) {
    return AtEnd(t) ? t : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
    return AtEnd(t) ? t : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
    if (AtEnd(t)) return t;
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f
                    : (2.0f - std::exp2(10.0f - 20.0f * t)) * 0.5f;
}

float InCirc(float t) {
    // The lower bound keeps rounding from putting a negative number under the square root, which
    // would yield NaN.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float OutCirc(float t) {
    return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
}
float InOutCirc(float t) {
    return t < 0.5f ? InCirc(2.0f * t) * 0.5f : (OutCirc(2.0f * t - 1.0f) + 1.0f) * 0.5f;
}

float InBack(float t, float s) {
    // Negative while t is below s / (s + 1), about 0.63 for the default overshoot, which makes the
    // pull backwards. At t = 1 the bracket is 1 for any ordinary s.
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s) {
    return 1.0f - InBack(1.0f - t, s);
}
float InOutBack(float t, float s) {
    // The usual scaling keeps the overshoot of each half about as large as InBack's.
    float s2 = s * 1.525f;
    return t < 0.5f ? InBack(2.0f * t, s2) * 0.5f : (OutBack(2.0f * t - 1.0f, s2) + 1.0f) * 0.5f;
}

// A sine swing that decays away from u = 0: the Elastic curves are built from its two sides.
// `shift` places the swing so that the curve meets its end exactly.
struct Spring {
    float amplitude;
    float period;
    float shift;

    // The amplitude is raised to at least 1 because asin has no real result above 1. The shift
    // makes Swing(0) equal -1, the value the Elastic curves need to meet their ends. With
    // amplitude 1 it is a quarter of the period, 0.075 for 0.3. The period must not be zero, which
    // ElasticPeriod ensures by substituting a default.
    Spring(float requestedAmplitude, float requestedPeriod)
        : amplitude(std::max(1.0f, requestedAmplitude)),
          period(requestedPeriod),
          shift(requestedPeriod / kTwoPi * std::asin(1.0f / std::max(1.0f, requestedAmplitude))) {}

    // The swing at u, growing for u <= 0 (exp2(10 u)) or shrinking for u >= 0 (exp2(-10 u)).
    float Swing(float u) const {
        float envelope = std::exp2(u <= 0.0f ? 10.0f * u : -10.0f * u);
        return amplitude * envelope * std::sin((u - shift) * kTwoPi / period);
    }
};

float InElastic(float t, const Spring& spring) {
    return AtEnd(t) ? t : -spring.Swing(t - 1.0f);
}
float OutElastic(float t, const Spring& spring) {
    return AtEnd(t) ? t : spring.Swing(t) + 1.0f;
}
float InOutElastic(float t, const Spring& spring) {
    if (AtEnd(t)) return t;
    float u = 2.0f * t - 1.0f;
    // Both branches reach 0.5 at u = 0, where the swing is -1: the first as -0.5 * -1, the second
    // as -0.5 + 1.
    return u < 0.0f ? -0.5f * spring.Swing(u) : spring.Swing(u) * 0.5f + 1.0f;
}

// Four parabolas of the same steepness, each shifted to its own low point. The first reaches
// 7.5625 / 2.75² = 1 at its end, and the next ones dip to 0.75, 0.9375 and 0.984375 before
// returning to 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? InBounce(2.0f * t) * 0.5f : (OutBounce(2.0f * t - 1.0f) + 1.0f) * 0.5f;
}

float ElasticPeriod(const EaseCurve& curve) {
    // A negative period also selects the default.
    if (curve.period > 0.0f) return curve.period;
    return curve.ease == Ease::InOutElastic ? 0.45f : 0.3f;
}

}  // namespace

EaseCurve EaseCurve::Of(Ease ease) {
    EaseCurve curve;
    curve.ease = ease;
    bool elastic =
        ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    // One field serves both families, so Elastic curves need their own default; otherwise the Back
    // overshoot would be taken as an amplitude of 1.70158.
    curve.overshootOrAmplitude = elastic ? 1.0f : DefaultOvershoot;
    return curve;
}

float EaseCurve::Evaluate(float t) const {
    // The helpers are written for times from 0 to 1, so a time outside that range gives the
    // nearest end.
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * Mathf::PI)) * 0.5f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InElastic:
            return InElastic(t, Spring(overshootOrAmplitude, ElasticPeriod(*this)));
        case Ease::OutElastic:
            return OutElastic(t, Spring(overshootOrAmplitude, ElasticPeriod(*this)));
        case Ease::InOutElastic:
            return InOutElastic(t, Spring(overshootOrAmplitude, ElasticPeriod(*this)));
        case Ease::InBack:
            return InBack(t, overshootOrAmplitude);
        case Ease::OutBack:
            return OutBack(t, overshootOrAmplitude);
        case Ease::InOutBack:
            return InOutBack(t, overshootOrAmplitude);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // Reached only when `ease` holds none of the listed values; the progress is then linear.
    return t;
}

}  // namespace satchel
