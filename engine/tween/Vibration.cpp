/*
 * Builds and samples the offset paths of shakes and punches. Shake and Punch each turn duration
 * and rate into a number of points, fill all but the last with shrinking or constant offsets, and
 * close with zero. Sample then walks such a path from an implied zero start, giving each point an
 * equal share of the time.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace satchel {

namespace {

// How many points a vibration of this length and rate has (the final zero included).
int PointCount(float duration, int vibrato) {
    // At least 2, so there is always one jolt before the final zero and Fade never divides by
    // zero. A negative vibrato counts as 0; 10 a second for 0.5 seconds gives 5 points, 4 of them
    // jolts.
    return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
}

// An even height z and an even angle around it spread directions uniformly over the unit sphere;
// the max keeps rounding from giving sqrt a negative number.
Vec3 RandomDirection() {
    float z = Random::Range(-1.0f, 1.0f);
    float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// The opposite of `previous`, turned by up to `randomness` degrees about a random axis.
Vec3 NextDirection(Vec3 previous, float randomness) {
    Vec3 axis = Vec3::Cross(previous, RandomDirection()).normalized();
    // A random direction parallel to the previous one leaves no axis to turn about, so go straight
    // back.
    if (axis.sqrMagnitude() == 0.0f) return -previous;
    float degrees = Random::Range(-randomness, randomness);
    return (Quat::AngleAxis(degrees, axis) * -previous).normalized();
}

// 1 for the first of `count` points down to 1 / count for the last.
float Fade(int index, int count) {
    return static_cast<float>(count - index) / count;
}

}  // namespace

std::vector<Vec3> Vibration::Shake(float duration, Vec3 strength, int vibrato, float randomness,
                                   bool fadeOut) {
    int jolts = PointCount(duration, vibrato) - 1;
    std::vector<Vec3> points;
    points.reserve(jolts + 1);
    Vec3 direction = RandomDirection();
    for (int i = 0; i < jolts; ++i) {
        if (i > 0) direction = NextDirection(direction, randomness);
        float scale = fadeOut ? Fade(i, jolts) : 1.0f;
        // The direction has unit length, so no component exceeds the strength of its axis.
        points.push_back(Vec3::Scale(direction, strength) * scale);
    }
    points.push_back(Vec3::zero());
    return points;
}

std::vector<Vec3> Vibration::Punch(float duration, Vec3 punch, int vibrato, float elasticity) {
    int swings = PointCount(duration, vibrato) - 1;
    float back = -Mathf::Clamp01(elasticity);
    std::vector<Vec3> points;
    points.reserve(swings + 1);
    // Even swings follow the punch and odd ones go against it. With 4 swings and elasticity 1 the
    // factors are 1, -0.75, 0.5 and -0.25.
    for (int i = 0; i < swings; ++i)
        points.push_back(punch * (Fade(i, swings) * (i % 2 == 0 ? 1.0f : back)));
    points.push_back(Vec3::zero());
    return points;
}

Vec3 Vibration::Sample(const std::vector<Vec3>& points, float t) {
    if (points.empty()) return Vec3::zero();
    int count = static_cast<int>(points.size());
    float along = Mathf::Clamp01(t) * count;
    // With 5 points, t = 0.5 gives along = 2.5, halfway from points[1] to points[2]. At t = 1 the
    // min keeps the index at 4 and the remainder becomes 1, landing exactly on the last point.
    int step = std::min(static_cast<int>(along), count - 1);
    Vec3 from = step == 0 ? Vec3::zero() : points[step - 1];
    return Vec3::LerpUnclamped(from, points[step], along - step);
}

}  // namespace satchel
