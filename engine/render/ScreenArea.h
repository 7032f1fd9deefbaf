#pragma once
// A rectangle of the screen that keeps its size and its corner on any screen shape.

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// A rectangle of `size` virtual-screen units hung on a point of the screen's safe area: the
/// point `anchor` of the rectangle (fractions of its size) sits at the point `anchor` of the
/// safe area, moved by `offset` units. Anchor (1, 1) with offset (-20, -20) keeps a
/// rectangle 20 units in from the top-right corner, however wide the screen is.
struct ScreenArea {
    /// The corner (or any point) of the safe area and of the rectangle that meet.
    Vec2 anchor{1.0f, 1.0f};
    /// Units from that point to where the rectangle's anchor sits.
    Vec2 offset;
    /// The rectangle's size in units.
    Vec2 size{100.0f, 100.0f};

    /// The rectangle on the current screen, as fractions of the screen (as `Camera::rect`).
    Rect Normalized() const;
};

}  // namespace satchel
