/*
 * Moves and scales the world map inside its viewing frame in answer to drags, the wheel, pinches
 * and focus requests. Drag events build up a smoothed velocity, which OnEndDrag turns into a
 * glide. That glide and the one from FocusOnTarget share inertiaTweener, so a new drag, scroll,
 * pinch or focus stops whichever is running. Changes of position are followed by ClampMapPosition,
 * which does nothing without boundaryRectTransform.
 */
#include "src/base/MapController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace satchel {

namespace {

// Only one finger drags; two pinch.
bool SeveralFingers() {
    return Input::touchCount() > 1;
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, with a tiny floor so that two zeros still
    // compare as equal.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

std::string Show(Vec3 v) {
    return Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z);
}

}  // namespace

RectTransform* MapController::Map() const {
    return mapRectTransform ? mapRectTransform.get() : gameObject()->GetComponent<RectTransform>();
}

void MapController::Start() {
    if (!mapRectTransform) mapRectTransform = gameObject()->GetComponent<RectTransform>();
    ClampMapPosition();
}

// ---- keeping the frame covered ----

float MapController::Correction(float mapLow, float mapHigh, float frameLow, float frameHigh) {
    // A map shorter than the frame cannot meet both edges, so this case comes first and centres
    // it: with a frame of 0..100, a map at 10..50 moves by 50 - 30 = 20. A longer map at 10..150
    // moves by -10, and one at -150..90 by 10.
    if (mapHigh - mapLow < frameHigh - frameLow)
        return (frameLow + frameHigh) / 2.0f - (mapLow + mapHigh) / 2.0f;
    if (mapLow > frameLow) return frameLow - mapLow;
    if (mapHigh < frameHigh) return frameHigh - mapHigh;
    return 0.0f;
}

void MapController::ClampMapPosition() {
    RectTransform* map = Map();
    if (!map || !boundaryRectTransform) return;
    std::array<Vec3, 4> m = map->GetWorldCorners();
    std::array<Vec3, 4> f = boundaryRectTransform->GetWorldCorners();
    // Corner 0 is bottom-left, 1 top-left and 2 top-right, so 0 and 2 span the width and 0 and 1
    // the height of an unrotated rectangle.
    float dx = Correction(m[0].x, m[2].x, f[0].x, f[2].x);
    float dy = Correction(m[0].y, m[1].y, f[0].y, f[1].y);
    // Shifts shorter than 0.00001 units are dropped, so rounding does not move the map.
    if (dx * dx + dy * dy < 1e-10f) return;
    map->SetPosition(map->position() + Vec3(dx, dy, 0.0f));
}

void MapController::KillInertia() {
    if (inertiaTweener.IsActive()) inertiaTweener.Kill();
}

// ---- dragging ----

void MapController::OnBeginDrag(PointerEventData& eventData) {
    if (SeveralFingers() || !boundaryRectTransform) return;
    KillInertia();
    // Points are measured in the frame's space, because the map's own space moves along with the
    // drag.
    lastDragPosition = RectTransformUtility::ScreenPointToLocalPointInRectangle(
                           *boundaryRectTransform, eventData.position)
                           .value_or(Vec2());
    lastFrameDragPosition = lastDragPosition;
    lastDragTime = Time::unscaledTime;
    currentVelocity = Vec2();
}

void MapController::OnDrag(PointerEventData& eventData) {
    if (SeveralFingers() || !boundaryRectTransform) return;
    std::optional<Vec2> point = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *boundaryRectTransform, eventData.position);
    if (!point) return;
    RectTransform* map = Map();
    map->SetAnchoredPosition(map->anchoredPosition() + (*point - lastDragPosition));
    float dt = Time::unscaledTime - lastDragTime;
    // Two events at the same time would divide by zero. Each reading closes half the gap to the
    // newest speed: from 0, two readings of 400 give 200 and then 300.
    if (dt > 0.0f) {
        Vec2 newest = (*point - lastFrameDragPosition) / dt;
        currentVelocity = currentVelocity + (newest - currentVelocity) * 0.5f;
    }
    lastDragPosition = lastFrameDragPosition = *point;
    lastDragTime = Time::unscaledTime;
    ClampMapPosition();
}

void MapController::OnEndDrag(PointerEventData& /*eventData*/) {
    if (SeveralFingers() || currentVelocity.magnitude() <= kGlideSpeed) return;
    RectTransform* map = Map();
    // A velocity of 300 with the default multiplier aims 300 * 2 * 0.1 = 60 units ahead. The aim
    // may lie past the map's limits, since each step of the glide is clamped.
    Vec2 to = map->anchoredPosition() + currentVelocity * inertiaMultiplier * 0.1f;
    Ref<MapController> self = this;
    inertiaTweener =
        UiTweens::AnchorPos(map, to, inertiaDuration).SetEase(inertiaEase).OnUpdate([self] {
            if (self) self->ClampMapPosition();
        });
}

// ---- zooming ----

void MapController::OnScroll(PointerEventData& eventData) {
    KillInertia();
    Zoom(Map()->localScale().x + eventData.scrollDelta.y * zoomSpeed, eventData.position);
}

void MapController::Update() {
    if (Input::touchCount() == 2) Pinch();
}

void MapController::Pinch() {
    KillInertia();
    const Touch& a = Input::GetTouch(0);
    const Touch& b = Input::GetTouch(1);
    if (a.deltaPosition == Vec2() && b.deltaPosition == Vec2()) return;
    // Taking each finger's last movement off its position gives their earlier distance. Spreading
    // by 100 at the default zoomSpeed adds 100 * 0.001 * 0.1 = 0.01 to the scale.
    float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    float now = (a.position - b.position).magnitude();
    Zoom(Map()->localScale().x + (now - before) * 0.001f * zoomSpeed,
         (a.position + b.position) / 2.0f);
}

void MapController::Zoom(float newScale, Vec2 zoomCenterScreen) {
    RectTransform* map = Map();
    newScale = std::clamp(newScale, minZoom, maxZoom);
    float present = map->localScale().x;
    // At a zoom limit the clamped scale equals the present one, and returning here leaves the map
    // where it is.
    if (Approximately(newScale, present)) return;
    Vec2 p = RectTransformUtility::ScreenPointToLocalPointInRectangle(*map, zoomCenterScreen)
                 .value_or(Vec2());
    float ratio = newScale / present;
    map->SetLocalScale(Vec3(newScale, newScale, 1.0f));
    map->SetAnchoredPosition(map->anchoredPosition() + (p - p * ratio));
    ClampMapPosition();
}

// ---- focusing ----

Vec3 MapController::GetWorldCenter(const RectTransform& rt) {
    std::array<Vec3, 4> corners = rt.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

void MapController::FocusOnTarget(RectTransform* target) {
    if (!target) {
        Log::Error("【MapController调试】传入的目标 Target 是空的！");
        return;
    }
    if (!boundaryRectTransform) {
        Log::Error("【MapController调试】boundaryRectTransform 没有指定！");
        return;
    }
    KillInertia();
    Vec3 frameCentre = GetWorldCenter(*boundaryRectTransform);
    Vec3 targetCentre = GetWorldCenter(*target);
    Log::Info("【MapController调试】Boundary中心: " + Show(frameCentre) +
              " | 目标NPC中心: " + Show(targetCentre));
    RectTransform* map = Map();
    Ref<MapController> self = this;
    // This relies on the target moving with the map: shifting the map by the gap between the
    // centres then brings the target to the middle. Clamping at each step stops it short near the
    // map's edge.
    inertiaTweener =
        Tweens::Move(map, map->position() + (frameCentre - targetCentre), focusDuration)
            .SetEase(focusEase)
            .OnStart([] { Log::Info("【MapController调试】开始聚焦滑动"); })
            .OnUpdate([self] {
                if (self) self->ClampMapPosition();
            })
            .OnComplete([] { Log::Info("【MapController调试】聚焦完成"); });
}

}  // namespace satchel
