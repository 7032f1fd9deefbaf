#pragma once
// One line of an input script.

#include <string>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// A parsed input-script command with the arguments its kind uses.
struct InputCommand {
    enum class Kind {
        Wait,        // wait S
        Frames,      // frames N
        Key,         // key K: down this frame, up the next
        Down,        // down K
        Up,          // up K
        Tap,         // tap X Y: press this frame, release the next
        Press,       // press X Y
        Move,        // move X Y
        Release,     // release X Y
        Drag,        // drag X1 Y1 X2 Y2 S
        Click,       // click NAME: tap the centre of a UI object
        Touch,       // touch I press|move|release X Y
        Scroll,      // scroll DY
        Screenshot,  // screenshot FILE
        Quit,        // quit
    };
    /// What a touch command does with its finger.
    enum class TouchAction { Press, Move, Release };

    Kind kind = Kind::Wait;
    /// The line it was read from, counting from 1.
    int line = 0;
    /// wait and drag: seconds of game time; scroll: the wheel amount.
    float amount = 0.0f;
    /// frames: how many; touch: the finger.
    int count = 0;
    Key key = Key::A;
    /// The pointer position (the start, for drag).
    Vec2 position;
    /// Where a drag ends.
    Vec2 target;
    TouchAction touchAction = TouchAction::Press;
    /// click: the object name; screenshot: the file.
    std::string text;
};

}  // namespace satchel
