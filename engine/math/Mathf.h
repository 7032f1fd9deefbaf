#pragma once
// Scalar helpers shared by every geometric rule of the game.

#include <cmath>

namespace satchel {

namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

/// Nearest integer; exact halves go to the even neighbour.
int RoundToInt(float value);
/// Nearest integral float; exact halves go to the even neighbour.
float Round(float value);
/// Largest integer not above the value.
int FloorToInt(float value);
/// Smallest integer not below the value.
int CeilToInt(float value);

/// The value kept inside [lo, hi].
inline float Clamp(float value, float lo, float hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}
/// The value kept inside [lo, hi].
inline int Clamp(int value, int lo, int hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}
/// The value kept inside [0, 1].
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// Linear blend with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Linear blend without clamping.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Where value lies between a and b, clamped to [0, 1].
float InverseLerp(float a, float b, float value);
/// Moves current towards target by at most maxDelta.
float MoveTowards(float current, float target, float maxDelta);
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
/// Like Lerp, but for angles in degrees, taking the short way round.
float LerpAngle(float a, float b, float t);
/// Angle in degrees wrapped into [0, 360).
float Repeat360(float degrees);
/// t wrapped into [0, length).
float Repeat(float t, float length);
/// t bouncing between 0 and length.
float PingPong(float t, float length);
/// True when the two floats are equal up to a relative tolerance.
bool Approximately(float a, float b);
/// -1 for negative values, 1 otherwise.
inline float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

}  // namespace Mathf

}  // namespace satchel
