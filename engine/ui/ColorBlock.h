#pragma once
// The tints a button or slider shows in each of its states.

#include "engine/math/Color.h"

namespace satchel {

/// Tints of a control's target graphic per state, and how fast it fades between them.
struct ColorBlock {
    Color normalColor = Color::white();
    /// The pointer is over it.
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    /// A press on it is held.
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    /// It is the selected control and the pointer is elsewhere.
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    /// It is not interactable.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Multiplies every tint.
    float colorMultiplier = 1.0f;
    /// Seconds (unscaled) a change of tint takes.
    float fadeDuration = 0.1f;
};

}  // namespace satchel
