/*
 * Turns pointer, selection and interactable flags into one state and fades the target graphic
 * towards that state's colour. The pointer handlers record flags, and a press also asks the event
 * system for the selection; none of them touches the tint. Update compares the resulting state and
 * colour with those last shown and calls Transit when they differ, so a handler's effect appears
 * with the next Update. Enabling and disabling set the tint at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace satchel {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InheritedBy(*gameObject()).interactable;
}

// The order of the tests is the priority. A control held down while the pointer slides off it
// stays Pressed, and a selected one under the pointer shows Selected, not Highlighted.
Selectable::SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return colors.highlightedColor * colors.colorMultiplier;
        case SelectionState::Pressed:
            return colors.pressedColor * colors.colorMultiplier;
        case SelectionState::Selected:
            return colors.selectedColor * colors.colorMultiplier;
        case SelectionState::Disabled:
            return colors.disabledColor * colors.colorMultiplier;
        case SelectionState::Normal:
            break;
    }
    return colors.normalColor * colors.colorMultiplier;
}

void Selectable::Transit(bool instant) {
    shown_ = currentState();
    Graphic* graphic = targetGraphic.get();
    if (transition != Transition::ColorTint || !graphic) return;
    bool atOnce = instant || colors.fadeDuration <= 0.0f;
    // Starting from the tint on the graphic lets a fade cut short by another state go on without a
    // jump.
    fadeFrom_ = graphic->tint();
    fadeTo_ = TintFor(shown_);
    // An instant change counts as a finished fade, so Update leaves it alone.
    fadeElapsed_ = atOnce ? colors.fadeDuration : 0.0f;
    graphic->SetTint(atOnce ? fadeTo_ : fadeFrom_);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Transit(true);
}

void Selectable::OnDisable() {
    // Cleared so that OnEnable does not start from a press or hover of the time before.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    if (EventSystem::Get().currentSelectedGameObject() == gameObject())
        EventSystem::Get().SetSelectedGameObject(nullptr);
    if (Graphic* graphic = targetGraphic.get(); graphic && transition == Transition::ColorTint)
        graphic->SetTint(TintFor(SelectionState::Normal));
}

void Selectable::Update() {
    // A new state, or new colours for the state shown (a page button marked current).
    if (currentState() != shown_ || !(TintFor(shown_) == fadeTo_)) Transit(false);
    Graphic* graphic = targetGraphic.get();
    if (!graphic || transition != Transition::ColorTint || fadeElapsed_ >= colors.fadeDuration)
        return;
    fadeElapsed_ += Time::unscaledDeltaTime;
    // The early return keeps a zero duration from this division. With a duration of 0.2, 0.05
    // elapsed gives t = 0.25.
    float t = fadeElapsed_ / colors.fadeDuration;
    graphic->SetTint(t >= 1.0f ? fadeTo_ : Color::Lerp(fadeFrom_, fadeTo_, t));
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    if (IsInteractable()) EventSystem::Get().SetSelectedGameObject(gameObject());
    // Set even while disabled, which currentState tests first; a control made interactable with
    // the button still held shows Pressed.
    isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) isPointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    isPointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    isPointerInside_ = false;
}

}  // namespace satchel
