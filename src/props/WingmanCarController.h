#pragma once
// The second car, drifting about its place beside the first.

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// Moves to a random spot of the box `moveRangeX` × `moveRangeZ` around `baseOffset` (in
/// its parent's space), waits a random while on the real clock, and moves again, for the
/// life of its object.
class WingmanCarController : public Component {
public:
    /// The middle of the box the car keeps to.
    Vec3 baseOffset{-5.0f, 0.0f, 0.0f};
    /// Width of the box across the road.
    float moveRangeX = 3.0f;
    /// Length of the box along the road.
    float moveRangeZ = 15.0f;
    /// Shortest and longest move, in seconds.
    float minMoveDuration = 2.0f;
    float maxMoveDuration = 5.0f;
    /// Shortest and longest wait between moves, in real seconds.
    float minWaitTime = 1.0f;
    float maxWaitTime = 4.0f;

    void Start() override;

private:
    void StartMove();
    void WaitThenMove();
};

}  // namespace satchel
