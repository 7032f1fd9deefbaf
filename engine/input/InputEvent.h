#pragma once
// One thing a device reported between two frames.

#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// A key, mouse or touch report waiting to be latched into the next frame.
struct InputEvent {
    enum class Kind {
        KeyPressed,
        KeyReleased,
        MouseMoved,
        MouseButtonPressed,
        MouseButtonReleased,
        MouseScrolled,
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCanceled,
    };

    Kind kind = Kind::KeyPressed;
    Key key = Key::A;
    MouseButton button = MouseButton::Left;
    /// The pointer or finger position, or the scroll amount.
    Vec2 position;
    int finger = 0;
};

}  // namespace satchel
