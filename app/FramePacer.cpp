#include "app/FramePacer.h"

#include <thread>

namespace satchel {

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    int rate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
    auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(due);
    Clock::time_point now = Clock::now();
    float seconds = std::chrono::duration<float>(now - frameStart_).count();
    frameStart_ = now;
    return seconds;
}

}  // namespace satchel
