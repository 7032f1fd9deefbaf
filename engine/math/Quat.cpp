/*
 * Builds rotations from angles, axes or look directions, blends between them and reads Euler
 * angles back. Look directions first become three perpendicular axes, which are then turned into a
 * quaternion. The blends and the angle measure treat q and -q as the same rotation, and
 * RotateTowards combines the two: it measures the angle and converts its step into a blend
 * fraction.
 */
#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace satchel {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vec3::up()) * AngleAxis(xDegrees, Vec3::right()) *
           AngleAxis(zDegrees, Vec3::forward());
}

namespace {

// Rotation from an orthonormal basis given as the images of x, y and z.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    float trace = right.x + up.y + forward.z;
    Quat q;
    // Each branch makes s four times one quaternion component and divides by it, so the branch is
    // chosen to keep that component well away from zero. For the identity the trace is 3, s is 4
    // and w is 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s};
    } else if (right.x > up.y && right.x > forward.z) {
        float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        q = {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    } else if (up.y > forward.z) {
        float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        q = {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    } else {
        float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
        q = {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
    }
    return q.normalized();
}

}  // namespace

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    // A zero forward gives no direction to look in.
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vec3 r = Vec3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Looking straight along `up`: any right vector perpendicular to forward will do.
        r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3::right() : Vec3::forward(), f).normalized();
        // Looking along +y, the first cross product gives +z and this one turns it into +x, so the
        // right vector stays on the world's x axis and up becomes -z.
        r = Vec3::Cross(f, r).normalized();
    }
    Vec3 u = Vec3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quat Quat::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) return identity();
    return {x / length, y / length, z / length, w / length};
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) {
    float cosine = Dot(a, b);
    // Both signs describe the same rotation, but only the one with a non-negative dot product lies
    // on the short arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    // For nearly equal rotations the sine approaches zero, so the plain linear weights are kept
    // and the final normalization restores unit length.
    if (cosine < 0.9995f) {
        float theta = std::acos(cosine);
        float sine = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    return q.normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quat::Angle(Quat a, Quat b) {
    // The absolute value makes q and -q count as equal, and the cap keeps rounding from pushing
    // acos out of its domain.
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Near-equal rotations give exactly 0, which RotateTowards tests for before dividing by the
    // angle.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Rotations 90 degrees apart with a step of 30 blend at one third; a step beyond the angle
    // stops at the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vec3 Quat::eulerAngles() const {
    Vec3 forward = *this * Vec3::forward();
    Vec3 right = *this * Vec3::right();
    Vec3 up = *this * Vec3::up();
    // Forward's y is minus the sine of the pitch, and rounding may carry it slightly past 1.
    float pitch = std::asin(Mathf::Clamp(-forward.y, -1.0f, 1.0f));
    float yaw;
    float roll;
    // Near 90 degrees of pitch, both arguments of each atan2 below shrink towards zero and the
    // angles would be noise.
    if (std::cos(pitch) > 1e-4f) {
        yaw = std::atan2(forward.x, forward.z);
        roll = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        yaw = std::atan2(-right.z, right.x);
        roll = 0.0f;
    }
    return {Mathf::Repeat360(pitch * Mathf::Rad2Deg), Mathf::Repeat360(yaw * Mathf::Rad2Deg),
            Mathf::Repeat360(roll * Mathf::Rad2Deg)};
}

}  // namespace satchel
