/*
 * Raises onClick for left clicks and code presses, but only while the button is active, enabled
 * and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace satchel {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) Press();
}

}  // namespace satchel
