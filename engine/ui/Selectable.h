#pragma once
// The base of controls the pointer presses: buttons and sliders.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace satchel {

/// A control with states (normal, highlighted, pressed, selected, disabled) that tints its
/// target graphic by its colour block. It responds only while it and every canvas group
/// above it (up to one ignoring its parents) are interactable.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// The look of a control.
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    /// How states show.
    enum class Transition { None, ColorTint };

    /// Whether the control itself responds.
    bool interactable = true;
    /// The graphic that is tinted; the object's own graphic when left empty.
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    /// True when it responds: interactable, and so is every canvas group above it.
    bool IsInteractable() const;
    /// The state it shows now.
    SelectionState currentState() const;

    /// Called by the event system when the control becomes the selected object.
    void OnSelect() { hasSelection_ = true; }
    /// Called by the event system when it stops being the selected object.
    void OnDeselect() { hasSelection_ = false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

private:
    Color TintFor(SelectionState state) const;
    // Starts fading to the tint of the current state; with `instant`, shows it at once.
    void Transit(bool instant);

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeElapsed_ = 0.0f;
};

}  // namespace satchel
