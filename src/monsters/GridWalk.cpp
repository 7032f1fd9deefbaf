/*
 * Finds open directions on the grid and moves transforms toward chosen cells, keeping no state of
 * its own. A decision can start from FourWay or TurnsOf, whose directions SafeAmong filters with a
 * cliff ray and a wall ray before PickAtRandom chooses one. Directions are rounded to whole
 * numbers so that repeated steps stay on cells.
 */
#include "src/monsters/GridWalk.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace satchel {

namespace {

// The wall ray starts a hair above the walker's centre.
constexpr float kWallRayLift = 0.01f;

// With the default 40 degrees and length 1.5 the ray reaches about 1.15 ahead and 0.96 down, so
// floor lying deeper than that below the origin counts as a cliff.
bool CliffAlong(Vec3 origin, Vec3 direction, const GridProbe& probe) {
    float tilt = probe.cliffCheckAngle * Mathf::Deg2Rad;
    Vec3 ray = direction.normalized() * std::cos(tilt) + Vec3::down() * std::sin(tilt);
    return !Physics::Raycast(origin, ray, probe.cliffCheckDistance).has_value();
}

bool WallAlong(Vec3 origin, Vec3 direction, const GridProbe& probe) {
    auto hit =
        Physics::Raycast(origin + Vec3{0, kWallRayLift, 0}, direction, probe.wallCheckDistance);
    if (!hit) return false;
    // A hit on the player blocks only when the probe says so; otherwise the way counts as open.
    return probe.playerIsWall || !hit->collider->gameObject()->CompareTag("Player");
}

Vec3 Grid(float x, float z) {
    return {Mathf::Round(x), 0.0f, Mathf::Round(z)};
}

}  // namespace

bool GridWalk::IsSafe(Vec3 origin, Vec3 direction, const GridProbe& probe) {
    return !CliffAlong(origin, direction, probe) && !WallAlong(origin, direction, probe);
}

std::vector<Vec3> GridWalk::SafeAmong(std::span<const Vec3> candidates, Vec3 origin,
                                      const GridProbe& probe) {
    std::vector<Vec3> safe;
    for (Vec3 direction : candidates) {
        if (IsSafe(origin, direction, probe)) safe.push_back(direction);
    }
    return safe;
}

Vec3 GridWalk::PickAtRandom(const std::vector<Vec3>& directions) {
    // Relies on the upper bound being exclusive: 3 directions give index 0, 1 or 2.
    return directions[Random::Range(0, static_cast<int>(directions.size()))];
}

std::vector<Vec3> GridWalk::FourWay() {
    return {Vec3::forward(), Vec3::back(), Vec3::left(), Vec3::right()};
}

std::vector<Vec3> GridWalk::TurnsOf(Vec3 forward) {
    // Forward (0, 0, 1) gives (1, 0, 0), then (-1, 0, 0), then (0, 0, -1).
    return {Grid(forward.z, -forward.x), Grid(-forward.z, forward.x), Grid(-forward.x, -forward.z)};
}

Vec3 GridWalk::ForwardOf(Vec3 eulerDegrees) {
    Vec3 forward = Quat::Euler(eulerDegrees) * Vec3::forward();
    return Grid(forward.x, forward.z);
}

Vec3 GridWalk::LookAngles(Vec3 direction) {
    return Quat::LookRotation(direction).eulerAngles();
}

Vec3 GridWalk::WrapYaw(Vec3 eulerDegrees) {
    // One correction is enough for a yaw within 0..360 plus a half turn: 270 + 180 = 450 becomes
    // 90.
    if (eulerDegrees.y >= 360.0f) {
        eulerDegrees.y -= 360.0f;
    } else if (eulerDegrees.y < 0.0f) {
        eulerDegrees.y += 360.0f;
    }
    return eulerDegrees;
}

Vec3 GridWalk::RoundToCell(Vec3 position) {
    return {Mathf::Round(position.x), Mathf::Round(position.y), Mathf::Round(position.z)};
}

void GridWalk::StepTowards(Transform& transform, Vec3 targetPosition, Vec3 targetAngles,
                           float moveSpeed, float rotationSpeed, float deltaTime) {
    transform.SetPosition(
        Vec3::MoveTowards(transform.position(), targetPosition, moveSpeed * deltaTime));
    transform.SetRotation(Quat::RotateTowards(transform.rotation(), Quat::Euler(targetAngles),
                                              rotationSpeed * deltaTime));
}

}  // namespace satchel
