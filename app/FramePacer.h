#pragma once
// Keeps the windowed loop at its frame rate: the screen's refresh, or sleeping.

#include <chrono>

namespace satchel {

/// Measures real frame time and paces the loop. When showing a frame waits for the screen
/// (vsync) that wait is the pacing and the pacer never sleeps, since sleeping too would miss
/// refreshes; without vsync it sleeps away what is left of each frame's share of a second.
class FramePacer {
public:
    /// Starts measuring from now, pacing at 60 frames a second by sleeping.
    FramePacer();
    /// Paces by the screen's refresh when `vsyncRate` > 0, else by sleeping to
    /// `framesPerSecond`.
    void Configure(int vsyncRate, int framesPerSecond);
    /// Frames per second the pacer sleeps to; 0 when vsync paces.
    int sleepRate() const { return vsyncRate_ > 0 ? 0 : framesPerSecond_; }
    /// The frame length the pacing aims at, which the world's fixed step matches.
    float frameSeconds() const;
    /// Sleeps until the next frame is due (when pacing by sleep), then returns the real
    /// seconds since the previous frame began.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_;
    int vsyncRate_ = 0;
    int framesPerSecond_ = 60;
};

}  // namespace satchel
