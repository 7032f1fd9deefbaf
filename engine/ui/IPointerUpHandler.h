#pragma once
// Handler interface of the UI event system: OnPointerUp.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnPointerUp from the event system.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Called when the press it took ends (or a drag of another object takes over).
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace satchel
