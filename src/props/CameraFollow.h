#pragma once
// A camera that trails a target at the offset the scene was built with.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace satchel {

/// Each frame closes `smoothSpeed` of the gap to target + offset and looks at the target.
class CameraFollow : public Component {
public:
    Ref<Transform> target;
    Vec3 offset;
    float smoothSpeed = 0.125f;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace satchel
