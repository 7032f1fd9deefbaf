#pragma once
// A panel in the middle of the screen over a dimmed backdrop that keeps the pointer off the
// game: the shape of every dialog of the run (outcomes, warnings, confirmations).

#include "engine/math/Vec2.h"

namespace satchel {

class GameObject;
class RectTransform;
class Text;
class Transform;

/// What a modal hands out: the backdrop (show or hide it to open or close the dialog), the
/// panel to fill and its title.
struct ModalPanel {
    GameObject* root = nullptr;
    RectTransform* panel = nullptr;
    Text* title = nullptr;
};

/// Builds a modal of this size under the parent, its title in the panel's top row.
ModalPanel BuildModalPanel(const char* name, Transform* parent, Vec2 size, const char* title);

/// The usual size of a dialog's body text line and of its buttons.
inline constexpr float kModalLine = 60.0f;
inline constexpr Vec2 kModalButton{300, 96};

}  // namespace satchel
