#pragma once
// Handler interface of the UI event system: OnPointerClick.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnPointerClick from the event system.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Called when a press it took is released over it without a drag.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace satchel
