#pragma once
// Handler interface of the UI event system: OnInitializePotentialDrag.

namespace satchel {

struct PointerEventData;

/// Implemented by drag handlers that want to know of a press that may become their drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    /// Called on the press that makes it the pointer's drag target, before any drag begins.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace satchel
