#pragma once
// A button: a control that reports clicks.

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace satchel {

/// Raises `onClick` when a press on it is released over it without a drag, with the left
/// button or a finger, while it is interactable. Listeners may be removed and added during
/// a click: removed ones are not called any more, added ones from the next click on.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// The click listeners.
    Event<> onClick;

    /// Clicks the button from code (as the pointer would), if it is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace satchel
