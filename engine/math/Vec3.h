#pragma once
// A 3D vector of floats: y up, z forward, x right.

#include <cmath>

namespace satchel {

/// A 3D vector of floats in the left-handed game space (y up, z forward).
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    /// Euclidean length.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector scaled to length 1 (zero stays zero).
    Vec3 normalized() const;

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Component-wise product.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Distance between two points.
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    /// Linear blend with t clamped to [0, 1].
    static Vec3 Lerp(Vec3 a, Vec3 b, float t);
    /// Linear blend without clamping.
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    /// Moves current towards target by at most maxDistanceDelta.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
    /// Unsigned angle between two directions in degrees.
    static float Angle(Vec3 from, Vec3 to);
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

}  // namespace satchel
