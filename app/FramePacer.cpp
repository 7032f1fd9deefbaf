#include "app/FramePacer.h"

#include <thread>

namespace satchel {

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        auto share = std::chrono::duration<double>(1.0 / framesPerSecond);
        std::this_thread::sleep_until(frameStart_ +
                                      std::chrono::duration_cast<Clock::duration>(share));
    }
    Clock::time_point now = Clock::now();
    float seconds = std::chrono::duration<float>(now - frameStart_).count();
    frameStart_ = now;
    return seconds;
}

}  // namespace satchel
