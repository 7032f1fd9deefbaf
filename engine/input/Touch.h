#pragma once
// One finger on the screen.

#include "engine/input/TouchPhase.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// A finger on the screen as seen in the current frame; positions in virtual-screen units.
struct Touch {
    /// Which finger: stays the same from Began to Ended.
    int fingerId = 0;
    Vec2 position;
    /// How far it moved this frame.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace satchel
