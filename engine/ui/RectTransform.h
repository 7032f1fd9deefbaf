#pragma once
// UI rectangles: a transform placed by anchors in its parent's rectangle.

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// The transform of a UI object. Its rectangle hangs on two anchor points in the parent's
/// rectangle (fractions of its size, 0..1): between them the rectangle stretches with the
/// parent, and `sizeDelta` adds to that. The pivot (a fraction of the own rectangle) sits at
/// `anchoredPosition` from the anchor reference point, which is the anchors blended by the
/// pivot. Changing anchors, pivot or size keeps the anchored position; children keep their
/// anchored positions when this rectangle changes, and stretched children follow it.
class RectTransform : public Transform {
public:
    /// An axis of the rectangle: 0 horizontal, 1 vertical.
    enum class Axis { Horizontal, Vertical };
    /// An edge of the parent's rectangle.
    enum class Edge { Left, Right, Top, Bottom };

    Vec2 anchorMin() const { return shape_.anchorMin; }
    void SetAnchorMin(Vec2 value);
    Vec2 anchorMax() const { return shape_.anchorMax; }
    void SetAnchorMax(Vec2 value);
    /// Sets both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max);
    /// Moves the anchors but keeps the rectangle where it is in its parent, so that from now
    /// on it follows the parent's edges or corners the anchors name.
    void SetAnchorsKeepingPlace(Vec2 min, Vec2 max);
    Vec2 pivot() const { return shape_.pivot; }
    void SetPivot(Vec2 value);
    /// The size beyond what the anchors give (the whole size when the anchors meet).
    Vec2 sizeDelta() const { return shape_.sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The pivot's place relative to the anchor reference point.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The lower-left corner relative to the lower-left anchor.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 value);
    /// The upper-right corner relative to the upper-right anchor.
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 value);

    /// The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    /// Makes the rectangle this long on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Puts the rectangle `inset` from an edge of the parent with this length, anchored there.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// The corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetLocalCorners() const;
    /// The corners in world space (screen units on the canvas), in the same order.
    std::array<Vec3, 4> GetWorldCorners() const;
    /// The parent as a rect transform, or nullptr.
    RectTransform* parentRect() const;

protected:
    void OnParentChanged(Transform* previousParent, bool worldPositionStays) override;

private:
    struct Shape {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 sizeDelta{100.0f, 100.0f};
        bool operator==(const Shape&) const = default;
    };

    static Rect RectIn(const Shape& shape, const Rect& parent);
    static Vec2 AnchorReference(const Shape& shape, const Rect& parent);
    static Rect RectOf(const Transform* transform);
    Vec2 AnchoredIn(const Rect& parent) const;
    void PlaceAt(Vec2 anchored, const Rect& parent);
    void Reshape(const Shape& next);
    // Keeps the children where they were relative to the rectangle `before` had been.
    void FollowRect(const Rect& before);

    Shape shape_;
};

}  // namespace satchel
