#pragma once
// The frame loop: events in, one world step, pacing, until the game quits.

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/FrameTimeReadout.h"
#include "app/SdlInput.h"

union SDL_Event;

namespace satchel {

/// Steps the world frame after frame. In a window it feeds SDL's events to the game, paces
/// by vsync (or by the target frame rate without it), sets the fixed step to that pacing and
/// measures real time (so does a run that wanted a window and had to draw offscreen);
/// --headless steps a fixed 1/60 s as fast as it can. It stops when the window closes, the game
/// or an input script asks to quit, the frame count of --frames is reached, or SIGTERM or
/// SIGINT arrives (exit status 128 + the signal).
class GameLoop {
public:
    /// Frame length headless, and the fixed frame of tests.
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
    /// Frames per second without vsync when the game sets no target (Time::targetFrameRate -1).
    static constexpr int kDefaultFrameRate = 60;

    explicit GameLoop(const Options& options) : options_(options) {}

    /// Runs until the end; the exit status asked for (0 unless a quit asked otherwise).
    int Run();
    /// Ends the loop after the current frame with this exit status.
    void RequestQuit(int status);
    /// Writes the current frame to a PNG once it is drawn (an input script's screenshot).
    void ScreenshotAfterThisFrame(std::string path) { screenshots_.push_back(std::move(path)); }
    /// Why the loop ended with a failure (a screenshot it could not write); empty otherwise.
    const std::string& failure() const { return failure_; }

private:
    void PumpWindowEvents();
    void OnWindowEvent(const SDL_Event& event);
    float WaitForNextFrame();
    float StepWorld(float frameSeconds);
    void WriteScreenshots();
    void ShowReadout() const;

    const Options& options_;
    FramePacer pacer_;
    FrameTimeReadout readout_;
    SdlInput input_;
    std::vector<std::string> screenshots_;
    std::string failure_;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
};

}  // namespace satchel
