/*
 * Advances the world by a fixed frame time, for a count, a duration or until a condition holds.
 */
#include "engine/core/HeadlessRunner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace satchel {

void ResetEngineState() {
    World::Get().Reset();
    Log::SetConsoleEnabled(false);
    Log::SetCaptureEnabled(true);
}

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) World::Get().Step(frameSeconds_);
}

void HeadlessRunner::RunFor(float seconds) {
    // Rounds a part frame up: 0.05 s at 0.02 s a frame is 2.5, so 3 frames run.
    int frames = static_cast<int>(seconds / frameSeconds_ + 0.999f);
    Step(frames);
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& predicate, float timeoutSeconds) {
    float waited = 0.0f;
    // Tested before the first step, and once more after the last one before giving up.
    while (!predicate()) {
        if (waited >= timeoutSeconds) return false;
        Step();
        waited += frameSeconds_;
    }
    return true;
}

}  // namespace satchel
