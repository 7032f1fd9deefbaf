#pragma once
// The bot's hands: the mouse and the keys, fed to the game's input one frame at a time.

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
    /// Presses at one point, moves to the other over the time, one step a frame, and releases.
    static Routine Drag(Vec2 from, Vec2 to, float seconds);
};

}  // namespace satchel
