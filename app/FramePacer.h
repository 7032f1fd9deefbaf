#pragma once
// Keeps the windowed loop at the target frame rate.

#include <chrono>

namespace satchel {

/// Measures real frame time and sleeps away what is left of each frame's share of a second.
class FramePacer {
public:
    /// Frames per second when the game sets no target (Time::targetFrameRate is -1).
    static constexpr int kDefaultFrameRate = 60;

    FramePacer();
    /// Sleeps until the next frame is due at `framesPerSecond`, then returns the real
    /// seconds since the previous frame began.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_;
};

}  // namespace satchel
