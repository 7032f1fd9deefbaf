#pragma once
// Handler interface of the UI event system: OnEndDrag.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnEndDrag from the event system.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    /// Called when its drag ends with the release, before the drop is sent.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace satchel
