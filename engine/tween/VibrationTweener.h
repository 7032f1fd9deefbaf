#pragma once
// A shake or punch of a transform's local position or rotation.

#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tweener.h"

namespace satchel {

/// Adds the offsets of a vibration path to a transform's local position, or (as Euler
/// degrees) to its local rotation, starting and ending at the pose it had when it started.
/// When something else sets the value meanwhile (a tween of one axis, a look-at), what it
/// set becomes the base the offsets are added to, so the two add up instead of fighting.
/// The path is made when the tween starts and made anew each time a loop restarts, so an
/// endless shake never repeats itself.
class VibrationTweener : public Tweener {
public:
    /// What the offsets move.
    enum class Channel { LocalPosition, LocalRotation };

    VibrationTweener(Transform* transform, Channel channel,
                     std::function<std::vector<Vec3>()> makePath);

protected:
    void Startup() override;
    void Apply(float eased, int increments) override;
    void RestartLoop() override;

private:
    void ApplyToPosition(Vec3 offset);
    void ApplyToRotation(Vec3 offset);

    Transform* transform_;
    Channel channel_;
    std::function<std::vector<Vec3>()> makePath_;
    std::vector<Vec3> path_;
    Vec3 basePosition_;
    Vec3 writtenPosition_;
    Quat baseRotation_;
    Quat writtenRotation_;
};

}  // namespace satchel
