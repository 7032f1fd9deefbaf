#pragma once
// Finds the graphics under a screen point.

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/DrawnGraphic.h"
#include "engine/ui/RaycastResult.h"

namespace satchel {

/// Hits screen points against the canvas: a graphic counts when it is a raycast target,
/// every canvas group above it blocks raycasts, and its rectangle holds the point inside
/// what the rect masks above it leave.
class GraphicRaycaster {
public:
    /// Every graphic under the point, top-most (last drawn) first.
    static std::vector<RaycastResult> RaycastAll(const std::vector<DrawnGraphic>& drawn,
                                                 Vec2 screenPoint);
    /// The top-most graphic under the point; an empty result when there is none.
    static RaycastResult Raycast(const std::vector<DrawnGraphic>& drawn, Vec2 screenPoint);
};

}  // namespace satchel
