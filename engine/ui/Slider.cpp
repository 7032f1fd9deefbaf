/*
 * Keeps a number inside a range and turns it into anchors for the fill and the handle. Changes to
 * the value go through Set, which clamps, stores, redraws and then raises the event, and does
 * nothing when the clamped value is the one held. The pointer takes the way back: screen point,
 * place on the track, fraction, value. Reversed directions are flipped both when drawing and when
 * reading the pointer, and the two must agree.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace satchel {

namespace {

float& Along(Vec2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

RectTransform::Axis Slider::axis() const {
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    return horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
}

float Slider::Clamped(float value) const {
    float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    float next = Clamped(value);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

// Set the range before the value: in the default 0..1, SetValue(5) stores 1, and raising the
// maximum to 10 afterwards leaves it at 1.
void Slider::SetMinValue(float value) {
    minValue_ = value;
    Refit();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Refit();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Refit();
}

void Slider::Refit() {
    Set(value_, true);
    // Set returns early when the value still fits, yet its place moves: 5 in 0..10 sits at 0.5, in
    // 0..20 at 0.25.
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (std::fabs(maxValue_ - minValue_) < Mathf::Epsilon) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(value)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The rectangles and the direction are plain fields that redraw nothing when assigned, so the
    // anchors are brought up to date here.
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float shown = Reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vec2 min = Vec2::zero();
        Vec2 max = Vec2::one();
        // At a fraction of 0.3, LeftToRight spans 0 to 0.3; RightToLeft has shown = 0.7 and spans
        // 0.7 to 1.
        Along(Reversed() ? min : max, axis()) = shown;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 min = Vec2::zero();
        Vec2 max = Vec2::one();
        Along(min, axis()) = Along(max, axis()) = shown;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track && fillRect) track = fillRect->parentRect();
    if (!track) return;
    auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position);
    if (!local) return;
    Rect area = track->rect();
    // The track's local origin need not be its corner. With the area starting at -100 and 200
    // long, a local 50 becomes 150, a fraction of 0.75, or 0.25 when reversed.
    Vec2 point = *local - area.min();
    Vec2 size = area.size();
    float length = Along(size, axis());
    if (length <= 0.0f) return;
    float fraction = Mathf::Clamp01(Along(point, axis()) / length);
    SetNormalizedValue(Reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != MouseButton::Left || !IsInteractable()) return;
    eventData.useDragThreshold = false;
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left && IsInteractable()) SetFromPointer(eventData);
}

}  // namespace satchel
