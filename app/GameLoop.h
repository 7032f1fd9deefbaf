#pragma once
// The frame loop: events in, one world step, pacing, until the game quits.

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/FrameTimeReadout.h"

union SDL_Event;

namespace satchel {

/// Steps the world frame after frame. In a window it feeds SDL's events to the game, keeps
/// the target frame rate and measures real time; headless (or with no window to be had) it
/// steps a fixed 1/60 s as fast as it can. It stops when the window closes, the game asks to
/// quit, or the frame count of --frames is reached.
class GameLoop {
public:
    /// Frame length headless, and the fixed frame of tests.
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

    explicit GameLoop(const Options& options) : options_(options) {}

    /// Runs until the end; false when an input script stopped on an error.
    bool Run();
    /// Ends the loop after the current frame.
    void RequestQuit() { quitRequested_ = true; }

private:
    void PumpWindowEvents();
    void OnWindowEvent(const SDL_Event& event);
    float StepWorld(float frameSeconds);

    const Options& options_;
    FramePacer pacer_;
    FrameTimeReadout readout_;
    bool quitRequested_ = false;
};

}  // namespace satchel
