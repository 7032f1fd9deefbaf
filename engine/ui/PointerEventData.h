#pragma once
// What UI event handlers learn about a pointer.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/MouseButton.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RaycastResult.h"

namespace satchel {

/// One pointer (the mouse with one of its buttons, or a finger) as the event system tracks
/// it from frame to frame. Handlers read it; positions are in screen units.
struct PointerEventData {
    /// −1, −2, −3 for the mouse's left, right and middle buttons; the finger id of a touch.
    int pointerId = -1;
    /// The button (every touch is the left, primary button).
    MouseButton button = MouseButton::Left;
    Vec2 position;
    /// Movement since the previous frame (zero in the frame of a press).
    Vec2 delta;
    /// Where the current press began.
    Vec2 pressPosition;
    /// The wheel movement of this frame.
    Vec2 scrollDelta;
    /// Presses on the same object in quick succession (1 for a single press).
    int clickCount = 0;
    /// Unscaled time of the last press.
    float clickTime = 0.0f;
    /// True from a press until a drag starts or the release.
    bool eligibleForClick = false;
    /// True while a drag is in progress.
    bool dragging = false;
    /// A press handler may clear this to start dragging without the threshold.
    bool useDragThreshold = true;

    /// The top-most object under the pointer this frame.
    RaycastResult pointerCurrentRaycast;
    /// The top-most object under the pointer when the press began.
    RaycastResult pointerPressRaycast;
    /// The object that took the press (the nearest press or click handler).
    Ref<GameObject> pointerPress;
    /// The object that was hit when the press began.
    Ref<GameObject> rawPointerPress;
    /// The object whose press was last counted, for the click count.
    Ref<GameObject> lastPress;
    /// The object being dragged (the nearest drag handler of the pressed object).
    Ref<GameObject> pointerDrag;
    /// The deepest object the pointer has entered.
    Ref<GameObject> pointerEnter;
    /// Every object the pointer is inside, innermost first.
    std::vector<Ref<GameObject>> hovered;

    /// True when the pointer moved this frame.
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace satchel
