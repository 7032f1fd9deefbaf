#pragma once
// Clips what lies below a UI object to the object's rectangle.

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace satchel {

/// Clips the drawing and the pointer hits of its object's descendants to its rectangle: what
/// lies outside is neither drawn nor hit, so a press there reaches what is below. Masks
/// inside masks clip to the part they share. The rectangle is taken on screen, bounding the
/// object's corners, so a rotated mask clips to its upright bounds. A disabled mask clips
/// nothing.
class RectMask : public Component {
public:
    /// The object's rectangle on the screen, in screen units.
    Rect ScreenRect() const;
    /// The part of `clip` (none: the whole screen) this mask leaves visible.
    Rect Clip(const std::optional<Rect>& clip) const;
};

}  // namespace satchel
