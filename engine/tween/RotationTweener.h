#pragma once
// A tween of a transform's rotation, the shortest way or through the Euler angles.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tweener.h"

namespace satchel {

/// Turns a transform (in world or parent space) to a rotation. RotateMode::Fast takes the
/// shortest way to the final orientation; FastBeyond360 blends the Euler angles, so a turn
/// to (0, 720, 0) spins twice. A relative tween turns by the given Euler angles.
class RotationTweener : public Tweener {
public:
    /// Where the rotation is read and written.
    enum class Space { World, Local };

    /// Towards Euler angles in degrees.
    RotationTweener(Transform* transform, Space space, Vec3 endEuler, RotateMode mode);
    /// Towards a rotation, the shortest way.
    RotationTweener(Transform* transform, Space space, Quat end);

protected:
    void Startup() override;
    void Apply(float eased, int increments) override;

private:
    Quat Read() const;
    void Write(Quat rotation) const;

    Transform* transform_;
    Space space_;
    RotateMode mode_;
    bool eulerTarget_;
    Vec3 endEulerSetting_;
    Quat endSetting_;
    Quat start_;
    Quat end_;
    Vec3 startEuler_;
    Vec3 endEuler_;
};

}  // namespace satchel
