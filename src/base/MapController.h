#pragma once
// The world map inside its viewing frame: dragged with a glide, zoomed by wheel and pinch,
// kept covering the frame, and glided to a chosen element.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace satchel {

class RectTransform;

/// Sits on the map picture, which lies inside a frame (put a RectMask on the frame so the map
/// shows only there). The map never uncovers the frame: a map narrower or lower than the
/// frame is centred on that axis.
class MapController : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IScrollHandler {
public:
    /// The map that moves and scales (none: this object's rectangle).
    Ref<RectTransform> mapRectTransform;
    /// The viewing frame the map must cover.
    Ref<RectTransform> boundaryRectTransform;
    /// Limits of the map's uniform scale.
    float minZoom = 1.0f;
    float maxZoom = 3.0f;
    /// Scale change per wheel step; also the pinch factor.
    float zoomSpeed = 0.1f;
    /// The glide after a fast release.
    float inertiaDuration = 0.5f;
    Ease inertiaEase = Ease::OutCubic;
    float inertiaMultiplier = 2.0f;
    /// The glide to a focused element.
    float focusDuration = 0.6f;
    Ease focusEase = Ease::OutQuart;
    /// The pointer at the previous drag event, in the frame's local space.
    Vec2 lastDragPosition;
    Vec2 lastFrameDragPosition;
    /// The smoothed drag velocity, units per second.
    Vec2 currentVelocity;
    /// Unscaled time of the previous drag event.
    float lastDragTime = 0.0f;
    /// The running glide (after a release, or to a focus).
    Tween inertiaTweener;

    /// A release slower than this (units per second) stops the map at once.
    static constexpr float kGlideSpeed = 100.0f;

    /// Scales the map to `newScale` (clamped to the limits) about a screen point.
    void Zoom(float newScale, Vec2 zoomCenterScreen);
    /// Moves the map the least that makes it cover the frame again.
    void ClampMapPosition();
    /// Stops a glide where it is.
    void KillInertia();
    /// The world centre of a rectangle: the middle of its bottom-left and top-right corners.
    static Vec3 GetWorldCenter(const RectTransform& rt);
    /// Glides the map so that the centre of `target` comes to the frame's centre, as far as
    /// the frame's edges allow.
    void FocusOnTarget(RectTransform* target);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void Start() override;
    void Update() override;

private:
    RectTransform* Map() const;
    static float Correction(float mapLow, float mapHigh, float frameLow, float frameHigh);
    void Pinch();
};

}  // namespace satchel
