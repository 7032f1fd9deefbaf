#pragma once
// A 2D vector of floats (screen and canvas points, sizes, anchors).

#include <cmath>

namespace satchel {

/// A 2D vector of floats.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 one() { return {1.0f, 1.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    /// Component-wise product.
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Euclidean length.
    float magnitude() const { return std::sqrt(x * x + y * y); }
    /// Distance between two points.
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    /// Linear blend with t clamped to [0, 1].
    static Vec2 Lerp(Vec2 a, Vec2 b, float t);
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

}  // namespace satchel
