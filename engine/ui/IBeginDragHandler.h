#pragma once
// Handler interface of the UI event system: OnBeginDrag.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnBeginDrag from the event system.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    /// Called when a press on it has moved past the drag threshold.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace satchel
