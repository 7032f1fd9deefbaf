#pragma once
// A scroll view: content larger than its window, moved by drag, inertia and the wheel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace satchel {

class RectTransform;

/// Moves `content`, a child rectangle of the viewport, inside the viewport: dragged with
/// the pointer, gliding on after a release and slowing down (inertia), pulled by the mouse
/// wheel, and kept at the ends either firmly (clamped) or with a give that springs back
/// (elastic). Put a `RectMask` on the viewport so that only the part inside it shows and takes
/// the pointer. Content smaller than the viewport sits where its pivot says (a top pivot: at
/// the top). Motion runs on unscaled time, so a paused game still scrolls.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// How the content behaves at its ends.
    enum class MovementType {
        Unrestricted,  // free to leave the viewport
        Elastic,       // may be pulled past an end, then springs back
        Clamped,       // stops at the ends
    };

    /// The rectangle moved; a child of the viewport.
    Ref<RectTransform> content;
    /// The window the content shows through (none: this object's rectangle).
    Ref<RectTransform> viewport;
    /// The axes the content moves along.
    bool horizontal = true;
    bool vertical = true;
    /// What happens at the ends.
    MovementType movementType = MovementType::Elastic;
    /// Roughly the seconds an elastic end takes to spring back.
    float elasticity = 0.1f;
    /// Whether the content glides on after a drag.
    bool inertia = true;
    /// The part of the gliding speed kept after one second.
    float decelerationRate = 0.135f;
    /// Units moved per notch of the mouse wheel.
    float scrollSensitivity = 80.0f;

    /// The gliding speed in units per second.
    Vec2 velocity() const { return velocity_; }
    /// Stops gliding and springing.
    void StopMovement() { velocity_ = Vec2::zero(); }
    /// Where the view is along each axis: 0 shows the left or bottom end, 1 the right or top.
    Vec2 normalizedPosition() const;
    /// Moves the view to a place along each moving axis (0..1, as `normalizedPosition`).
    void SetNormalizedPosition(Vec2 position);
    /// Moves the content the least that brings `child` (a rectangle inside the content) wholly
    /// into view, staying within the ends unless unrestricted.
    void ScrollTo(const RectTransform& child);

    /// Stops the gliding under a press.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    /// Starts following the pointer.
    void OnBeginDrag(PointerEventData& eventData) override;
    /// Moves the content with the pointer.
    void OnDrag(PointerEventData& eventData) override;
    /// Lets the content glide on.
    void OnEndDrag(PointerEventData& eventData) override;
    /// Moves the content by the wheel.
    void OnScroll(PointerEventData& eventData) override;
    /// Glides, springs back at the ends and measures the drag's speed.
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    Rect ViewBounds() const;
    Rect BoundsInView(const RectTransform& rect) const;
    Vec2 OffsetToBounds(Vec2 delta) const;
    Vec2 LocalPointer(Vec2 screenPoint) const;
    Vec2 contentPosition() const;
    void SetContentPosition(Vec2 position);
    void Glide(float deltaTime);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 previousPosition_;
};

}  // namespace satchel
