#pragma once
// The offsets shakes and punches run through.

#include <vector>

#include "engine/math/Vec3.h"

namespace satchel {

/// A path of offsets from a start value, travelled in equal steps from zero through each
/// point; the last point is always zero, so a vibration ends where it began.
class Vibration {
public:
    /// Random jolts: about `vibrato` per second, each within `strength` on every axis and
    /// turned up to `randomness` degrees away from straight back; with `fadeOut` they
    /// shrink to nothing by the end. Draws from the shared generator.
    static std::vector<Vec3> Shake(float duration, Vec3 strength, int vibrato, float randomness,
                                   bool fadeOut);
    /// A blow along `punch` that springs back: about `vibrato` swings per second, shrinking
    /// to nothing; `elasticity` (0..1) is how far each swing goes past the start.
    static std::vector<Vec3> Punch(float duration, Vec3 punch, int vibrato, float elasticity);
    /// The offset at normalized time t (0..1) along the path.
    static Vec3 Sample(const std::vector<Vec3>& points, float t);
};

}  // namespace satchel
