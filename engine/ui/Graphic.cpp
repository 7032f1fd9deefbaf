/*
 * Combines colour, tint and group alpha for drawing, and finds the object's rect transform by a
 * cast.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace satchel {

Color Graphic::DrawColor(float groupAlpha) const {
    Color drawn = color * tint_;
    drawn.a *= groupAlpha;
    return drawn;
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

}  // namespace satchel
