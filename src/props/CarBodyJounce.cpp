/*
 * Hands the jolting to one endlessly looping tween in Start, so no per-frame code runs here.
 */
#include "src/props/CarBodyJounce.h"

#include "engine/tween/Tweens.h"

namespace satchel {

void CarBodyJounce::Start() {
    constexpr float kRound = 2.0f;
    Tweens::ShakeRotation(transform(), kRound, shakeStrength, vibrato, randomness, false)
        .SetLoops(-1, LoopType::Restart);
}

}  // namespace satchel
