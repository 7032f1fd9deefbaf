#pragma once
// Reads the layout sizes of a rectangle from the layout elements on its object.

#include "engine/ui/RectTransform.h"

namespace satchel {

/// The layout sizes of a UI object, from the enabled layout elements on it: per size the
/// highest priority with a say wins, and among equals the largest.
class LayoutUtility {
public:
    /// The least length on an axis (0 when nothing has a say).
    static float GetMinSize(const RectTransform& rect, RectTransform::Axis axis);
    /// The preferred length, never below the least.
    static float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
    /// The share of free space.
    static float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);
    /// True when a layout element on the object asks layout groups to leave it alone.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace satchel
