#pragma once
// Plays an input script into the input state, frame by frame.

#include <cstddef>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptCallbacks.h"
#include "engine/math/Vec2.h"

namespace satchel {

class InputState;

/// Turns the commands of a script into device reports, one frame at a time. Each input
/// command takes a frame; key, tap and click take two (down, then up); drag takes the frames
/// of its duration and one more for the release; wait and frames let frames pass;
/// screenshot and quit act in the frame the script has reached.
class InputScriptPlayer {
public:
    InputScriptPlayer(InputScript script, InputScriptCallbacks callbacks);

    /// Queues this frame's reports into `input`; called just before it latches.
    void Tick(InputState& input);
    /// True once every command has run, or the script was stopped by quit or a failure.
    bool finished() const { return finished_ || next_ >= script_.commands().size(); }

private:
    // How far a command got in the current frame.
    enum class Progress {
        Instant,    // done without taking the frame: the next command runs now
        Continues,  // took this frame and goes on in the next
        Done,       // took this frame and is finished
    };

    Progress Run(const InputCommand& command, InputState& input);
    Progress RunWait(const InputCommand& command);
    Progress RunTap(Vec2 point, InputState& input);
    Progress RunClick(const InputCommand& command, InputState& input);
    Progress RunDrag(const InputCommand& command, InputState& input);
    Progress RunScreenshot(const InputCommand& command);
    Progress Quit(int status);

    InputScript script_;
    InputScriptCallbacks callbacks_;
    size_t next_ = 0;
    int step_ = 0;         // how far the current command got
    float startTime_ = 0;  // game time at which the current command started
    Vec2 point_;           // where the current click taps
    bool finished_ = false;
};

}  // namespace satchel
