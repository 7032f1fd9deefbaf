/*
 * Paces a loop by sleeping to a due time counted from the previous frame's start, so time already
 * spent working shortens the sleep.
 */
#include "app/FramePacer.h"

#include <thread>

namespace satchel {

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

void FramePacer::Configure(int vsyncRate, int framesPerSecond) {
    vsyncRate_ = vsyncRate;
    framesPerSecond_ = framesPerSecond;
}

float FramePacer::frameSeconds() const {
    int rate = vsyncRate_ > 0 ? vsyncRate_ : framesPerSecond_;
    return rate > 0 ? 1.0f / static_cast<float>(rate) : 0.0f;
}

float FramePacer::WaitForNextFrame() {
    if (sleepRate() > 0) {
        auto share = std::chrono::duration<double>(1.0 / sleepRate());
        std::this_thread::sleep_until(frameStart_ +
                                      std::chrono::duration_cast<Clock::duration>(share));
    }
    Clock::time_point now = Clock::now();
    float seconds = std::chrono::duration<float>(now - frameStart_).count();
    // The next frame counts from the actual wake-up, so a late frame is not made up for by shorter
    // ones.
    frameStart_ = now;
    return seconds;
}

}  // namespace satchel
