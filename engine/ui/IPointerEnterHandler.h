#pragma once
// Handler interface of the UI event system: OnPointerEnter.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnPointerEnter from the event system.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    /// Called when the pointer comes over the object or something below it.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace satchel
