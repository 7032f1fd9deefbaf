#pragma once
// A camera that trails its target at the offset the scene was built with.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// After every frame's updates closes `smoothSpeed` (clamped to 0..1) of the way to the
/// target's position plus `offset`, then looks at the target.
class CameraFollow : public Component {
public:
    /// What the camera trails; set per scene.
    Ref<Transform> target;
    /// Own position less the target's, taken before the first frame.
    Vec3 offset;
    /// Share of the remaining way closed each frame.
    float smoothSpeed = 0.125f;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace satchel
