#pragma once
// Handler interface of the UI event system: OnDrag.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnDrag from the event system.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Called when the pointer moves during its drag (this object is what is dragged).
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace satchel
