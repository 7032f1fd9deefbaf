/*
 * Restores every clock value to its default in the header, including settings game code may have
 * changed.
 */
#include "engine/core/Time.h"

namespace satchel {

void Time::Reset() {
    time = deltaTime = unscaledTime = unscaledDeltaTime = fixedTime = 0.0f;
    timeScale = 1.0f;
    fixedDeltaTime = 1.0f / 60.0f;
    maximumDeltaTime = 0.3333333f;
    frameCount = 0;
    targetFrameRate = -1;
    inFixedStep = false;
}

}  // namespace satchel
