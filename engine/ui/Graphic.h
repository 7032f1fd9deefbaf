#pragma once
// The base of everything the canvas draws.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace satchel {

class RectTransform;

/// A drawn rectangle of the canvas (an image or a text). It is drawn in hierarchy order,
/// later siblings on top, tinted by its colour, by the transition tint of a button or
/// slider, and faded by the canvas groups above it.
class Graphic : public Component {
public:
    Color color = Color::white();
    /// Whether the pointer can hit it (and so reach the handlers on it and above it).
    bool raycastTarget = true;

    /// The colour a button or slider transition lays over `color`.
    Color tint() const { return tint_; }
    void SetTint(Color value) { tint_ = value; }
    /// The colour to draw with: colour times tint, its alpha times the groups' alpha.
    Color DrawColor(float groupAlpha) const;
    /// The object's rect transform, or nullptr when it is not a UI object.
    RectTransform* rectTransform() const;

private:
    Color tint_ = Color::white();
};

}  // namespace satchel
