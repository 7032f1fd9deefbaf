/*
 * Keeps running sums and a frame count, and rewrites the text only when they cover the averaging
 * span, so the old line stays up meanwhile.
 */
#include "app/FrameTimeReadout.h"

#include <cmath>
#include <cstdio>

namespace satchel {

void FrameTimeReadout::Record(float frameSeconds, float workSeconds) {
    ++frames_;
    frameSum_ += frameSeconds;
    workSum_ += workSeconds;
    if (frameSum_ < kAveragingSeconds) return;
    float frameMs = frameSum_ * 1000.0f / frames_;
    float workMs = workSum_ * 1000.0f / frames_;
    // 30 frames in 0.5 s give 60.
    int fps = static_cast<int>(std::lround(frames_ / frameSum_));
    char line[96];
    std::snprintf(line, sizeof line, "%.1f ms · CPU %.1f ms · %d FPS", frameMs, workMs, fps);
    text_ = line;
    frames_ = 0;
    frameSum_ = workSum_ = 0.0f;
}

}  // namespace satchel
