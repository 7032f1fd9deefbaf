#pragma once
// A map camera that hangs above a target, always looking straight down with north up.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace satchel {

/// Keeps its object `height` above the target each frame, looking straight down with world +z
/// at the top of its view, whatever the target's heading.
class TopDownFollow : public Component {
public:
    Ref<Transform> target;
    float height = 4.5f;
    /// The world area worth seeing (x, then z): the view slides along its edges rather than
    /// showing what lies beyond; an area smaller than the view is centred.
    std::optional<Rect> bounds;

    void LateUpdate() override;

private:
    Vec3 ViewCentre(Vec3 wanted) const;
};

}  // namespace satchel
