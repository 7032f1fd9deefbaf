/*
 * Rounds, wraps and blends floats; the angle blend takes its signed shortest difference from the
 * general wrap, so angles may come in from any number of turns.
 */
#include "engine/math/Mathf.h"

#include <algorithm>

namespace satchel::Mathf {

float Round(float value) {
    return std::nearbyint(value);
}

int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

float InverseLerp(float a, float b, float value) {
    // Equal ends leave no span to divide by.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Repeat360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which has to become 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the wrapped difference is 20 and stays; from 10 to 350 it is 340 and becomes
    // -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Approximately(float a, float b) {
    // The absolute floor of 8e-6 decides for magnitudes up to 8; beyond that the relative part is
    // larger.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

}  // namespace satchel::Mathf
