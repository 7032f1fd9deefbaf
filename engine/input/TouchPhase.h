#pragma once
// What a finger did this frame.

namespace satchel {

/// The state of a touch in the current frame.
enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved this frame
    Stationary,  // it stayed down without moving
    Ended,       // it was lifted this frame
    Canceled,    // the system took it away this frame
};

}  // namespace satchel
