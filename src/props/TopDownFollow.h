#pragma once
// A map camera that hangs above a target, always looking straight down with north up.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace satchel {

/// Keeps its object `height` above the target each frame, looking straight down with world +z
/// at the top of its view, whatever the target's heading.
class TopDownFollow : public Component {
public:
    Ref<Transform> target;
    float height = 4.5f;

    void LateUpdate() override;
};

}  // namespace satchel
