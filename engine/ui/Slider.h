#pragma once
// A slider: a value between a minimum and a maximum, shown by a fill and a handle.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace satchel {

/// Holds a value in [minValue, maxValue] (whole numbers when asked) and shows it: the fill
/// rectangle stretches from the start of its parent to the value's place, the handle sits
/// there. Pressing or dragging on it sets the value from the pointer while it is
/// interactable.
class Slider : public Selectable, public IDragHandler {
public:
    /// The way the value grows.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Stretched to show the value (its anchors are set).
    Ref<RectTransform> fillRect;
    /// Placed at the value (its anchors are set).
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    /// Raised with the new value each time it changes, except by SetValueWithoutNotify.
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    /// Sets the lower end; the value is kept inside.
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    /// Sets the upper end; the value is kept inside.
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    /// Whether the value is rounded to whole numbers.
    void SetWholeNumbers(bool value);
    float value() const { return value_; }
    /// Sets the value (kept inside the range, rounded when whole) and reports a change.
    void SetValue(float value);
    /// Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    // Keeps the value inside a changed range and shows it.
    void Refit();
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);
    bool Reversed() const;
    RectTransform::Axis axis() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace satchel
