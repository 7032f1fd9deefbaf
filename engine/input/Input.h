#pragma once
// The game's keyboard, mouse and touch input, latched once per frame.

#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptCallbacks.h"
#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

namespace satchel {

class InputState;

/// The input of the running game. Devices (the program's SDL events, tests, an input script)
/// report through the feed calls at any time; at the start of each frame (the world's input
/// phase) the reports become that frame's state, which game code reads. Positions are in
/// virtual-screen units (`Screen`: 1080 high, as wide as the screen), origin bottom-left, y up.
class Input {
public:
    // ---- reading this frame's state ----

    /// True while the key is held.
    static bool GetKey(Key key);
    /// True in the frame the key went down.
    static bool GetKeyDown(Key key);
    /// True in the frame the key came up.
    static bool GetKeyUp(Key key);
    /// True when any key went down this frame.
    static bool anyKeyDown();

    /// The mouse position.
    static Vec2 mousePosition();
    /// True once the mouse has reported anything.
    static bool mousePresent();
    /// True while the button is held.
    static bool GetMouseButton(MouseButton button);
    /// True in the frame the button went down.
    static bool GetMouseButtonDown(MouseButton button);
    /// True in the frame the button came up.
    static bool GetMouseButtonUp(MouseButton button);
    /// The wheel movement of this frame (y: away from the user is positive).
    static Vec2 mouseScrollDelta();

    /// How many fingers are on the screen this frame (lifted ones included, in their last frame).
    static int touchCount();
    /// A finger of this frame, 0 <= index < touchCount(), in the order they went down.
    static const Touch& GetTouch(int index);
    /// Every finger of this frame.
    static const std::vector<Touch>& touches();

    // ---- feeding device reports (seen from the next frame on) ----

    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void MoveMouse(Vec2 position);
    static void PressMouseButton(MouseButton button);
    static void ReleaseMouseButton(MouseButton button);
    /// Adds wheel movement.
    static void ScrollMouse(Vec2 delta);
    static void BeginTouch(int finger, Vec2 position);
    static void MoveTouch(int finger, Vec2 position);
    static void EndTouch(int finger, Vec2 position);
    static void CancelTouch(int finger);

    // ---- input scripts ----

    /// Plays a script from the next frame on, replacing any script already playing.
    static void PlayScript(InputScript script, InputScriptCallbacks callbacks);
    /// True while a script has commands left.
    static bool isPlayingScript();

private:
    static InputState& State();
};

}  // namespace satchel
