/*
 * Takes the smallest upright box around the object's four world corners and intersects it with the
 * clip handed in. Both are worked out afresh on each call, and neither method looks at whether the
 * mask is enabled.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace satchel {

Rect RectMask::ScreenRect() const {
    auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

Rect RectMask::Clip(const std::optional<Rect>& clip) const {
    Rect own = ScreenRect();
    if (!clip) return own;
    float left = std::max(own.x, clip->x);
    float bottom = std::max(own.y, clip->y);
    float right = std::min(own.max().x, clip->max().x);
    float top = std::min(own.max().y, clip->max().y);
    // Rectangles that do not meet would give a negative size: 0..10 and 20..30 give left 20 and
    // right 10, so the width becomes 0.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

}  // namespace satchel
