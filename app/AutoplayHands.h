#pragma once
// The bot's hands: the mouse and the keys, fed to the game's input one frame at a time.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// Presses, taps and drags through engine/input exactly as a device reports them, so the
/// event system and the game's key handlers see what they see from a player.
class AutoplayHands {
public:
    /// The mouse goes down at the point and comes up in the next frame.
    static Routine Tap(Vec2 at);
    /// The key goes down for one frame.
    static Routine Press(Key key);
    /// Presses at the way's first point, moves along it over the time, one step a frame, and
    /// releases at its last. The way must outlive the drag.
    static Routine Drag(const std::vector<Vec2>* way, float seconds);
};

}  // namespace satchel
