#pragma once
// Handler interface of the UI event system: OnPointerDown.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnPointerDown from the event system.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// Called when a press begins on the object (or below it, when nothing nearer takes it).
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace satchel
