/*
 * Blends, normalizes and measures vectors, with guards wherever a length close to zero would
 * become a divisor.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace satchel {

Vec2 Vec2::Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vec3 Vec3::normalized() const {
    float length = magnitude();
    // Very short vectors become exactly zero, a result that Quat::LookRotation tests for.
    return length > 1e-5f ? *this / length : Vec3::zero();
}

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    Vec3 delta = target - current;
    float distance = delta.magnitude();
    // The second test matters for a negative step, where coincident points would otherwise divide
    // by zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

float Vec3::Angle(Vec3 from, Vec3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos gives NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

}  // namespace satchel
