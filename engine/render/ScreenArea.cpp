/*
 * Turns an anchored rectangle in screen units into fractions of the screen.
 */
#include "engine/render/ScreenArea.h"

#include "engine/core/Screen.h"

namespace satchel {

Rect ScreenArea::Normalized() const {
    Rect safe = Screen::safeArea();
    Vec2 screen = Screen::size();
    Vec2 point = safe.min() + Vec2{anchor.x * safe.width, anchor.y * safe.height} + offset;
    // With anchor (1, 1) the low corner lies one full size left of and below the point.
    Vec2 low = point - Vec2{anchor.x * size.x, anchor.y * size.y};
    return {low.x / screen.x, low.y / screen.y, size.x / screen.x, size.y / screen.y};
}

}  // namespace satchel
