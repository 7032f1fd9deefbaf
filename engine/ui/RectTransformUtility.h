#pragma once
// Conversions between screen points and UI rectangles.

#include <optional>

#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace satchel {

class RectTransform;

/// Screen points against UI rectangles. The canvas is drawn straight over the screen, so a
/// screen point is the world point (x, y) on the canvas; a rectangle turned out of the
/// screen's plane is met where the line through the point, square to the screen, crosses it.
class RectTransformUtility {
public:
    /// The screen point in the rectangle's local space; nothing when the rectangle is seen
    /// edge on.
    static std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                  Vec2 screenPoint);
    /// The screen point on the rectangle's plane in world space.
    static std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                  Vec2 screenPoint);
    /// True when the screen point lies inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
    /// The screen point of a world point on the canvas.
    static Vec2 WorldToScreenPoint(Vec3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
    /// The screen point in the local space of a plane given by its local-to-world matrix.
    static std::optional<Vec2> ScreenPointToLocalPoint(const Mat4& localToWorld, Vec2 screenPoint);
};

}  // namespace satchel
