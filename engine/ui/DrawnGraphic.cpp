/*
 * Derives a graphic's screen corners and final colour from the values collected with it.
 */
#include "engine/ui/DrawnGraphic.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

std::array<Vec3, 4> DrawnGraphic::WorldCorners() const {
    std::array<Vec3, 4> corners = graphic->rectTransform()->GetLocalCorners();
    // The corners start in local space, so `graphic` needs a rect transform.
    for (Vec3& c : corners) c = localToWorld.MultiplyPoint3x4(c);
    return corners;
}

Color DrawnGraphic::DrawColor() const {
    return graphic->DrawColor(groupAlpha);
}

}  // namespace satchel
