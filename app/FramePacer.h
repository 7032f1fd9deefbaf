#pragma once
// Keeps the windowed loop at the target frame rate.

#include <chrono>

namespace satchel {

/// Measures real frame time and, when asked, sleeps away what is left of each frame's share
/// of a second.
class FramePacer {
public:
    /// Starts measuring from now.
    FramePacer();
    /// Sleeps until the next frame is due at `framesPerSecond` (not at all for 0), then
    /// returns the real seconds since the previous frame began.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_;
};

}  // namespace satchel
