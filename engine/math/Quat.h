#pragma once
// Rotations as unit quaternions. Euler angles are degrees applied Z, then X, then Y.

#include "engine/math/Vec3.h"

namespace satchel {

/// A rotation as a unit quaternion (x, y, z, w).
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    /// The rotation by Euler angles in degrees: roll z first, then pitch x, then yaw y.
    static Quat Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// The rotation by an angle in degrees around an axis.
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// The rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up());
    /// Spherical blend, t clamped to [0, 1], the short way round.
    static Quat Slerp(Quat a, Quat b, float t);
    /// Spherical blend without clamping t.
    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    /// Rotates from towards to by at most maxDegreesDelta.
    static Quat RotateTowards(Quat from, Quat to, float maxDegreesDelta);
    /// The angle in degrees between two rotations.
    static float Angle(Quat a, Quat b);
    static constexpr float Dot(Quat a, Quat b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The inverse rotation.
    static constexpr Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }

    /// Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    /// This quaternion scaled to length 1.
    Quat normalized() const;

    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// The vector rotated by this rotation (inline: poses of thousands of blocks use it).
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    constexpr bool operator==(const Quat&) const = default;
};

}  // namespace satchel
