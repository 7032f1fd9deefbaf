#pragma once
// Handler interface of the UI event system: OnDrop.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnDrop from the event system.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    /// Called when a dragged object is released over it, after that object's end of drag.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace satchel
