#pragma once
// Handler interface of the UI event system: OnPointerExit.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnPointerExit from the event system.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    /// Called when the pointer leaves the object and everything below it.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace satchel
