#pragma once
// The cell-by-cell walking both monster walkers share: which ways are safe, where forward
// points, and easing onto a target cell.

#include <span>
#include <vector>

#include "engine/math/Vec3.h"

namespace satchel {

class Transform;

/// How a walker feels ahead before a step.
struct GridProbe {
    float wallCheckDistance = 1.5f;   // wall ray length
    float cliffCheckAngle = 40.0f;    // downward tilt of the cliff ray, degrees
    float cliffCheckDistance = 1.5f;  // cliff ray length
    bool playerIsWall = false;        // whether the player standing ahead blocks the way
};

/// Grid directions are 3-vectors with y = 0 and x, z in {-1, 0, 1}; yaw θ faces
/// (sin θ, 0, cos θ).
class GridWalk {
public:
    /// Neither a cliff (the tilted ray finds no floor) nor a wall (the level ray hits
    /// something) lies along the direction from the origin.
    static bool IsSafe(Vec3 origin, Vec3 direction, const GridProbe& probe);
    /// The candidates that are safe, in their order.
    static std::vector<Vec3> SafeAmong(std::span<const Vec3> candidates, Vec3 origin,
                                       const GridProbe& probe);
    /// One of the directions, uniformly at random; the list must not be empty.
    static Vec3 PickAtRandom(const std::vector<Vec3>& directions);

    /// The fixed world axes tried by the four-way rule: +z, -z, -x, +x.
    static std::vector<Vec3> FourWay();
    /// When straight on is blocked: a right turn, a left turn, then back.
    static std::vector<Vec3> TurnsOf(Vec3 forward);
    /// Forward (+z) turned by the Euler angles, rounded to a grid direction.
    static Vec3 ForwardOf(Vec3 eulerDegrees);

    /// The Euler angles (each 0..360) of the rotation looking along a direction.
    static Vec3 LookAngles(Vec3 direction);
    /// The angles with the yaw brought into 0..360 by one addition or subtraction of 360.
    static Vec3 WrapYaw(Vec3 eulerDegrees);
    /// Each coordinate rounded to the nearest whole number, halves to even.
    static Vec3 RoundToCell(Vec3 position);

    /// Moves and turns the transform toward its targets by at most the speeds × the frame
    /// time, never overshooting.
    static void StepTowards(Transform& transform, Vec3 targetPosition, Vec3 targetAngles,
                            float moveSpeed, float rotationSpeed, float deltaTime);
};

}  // namespace satchel
