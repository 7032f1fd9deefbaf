#include "src/props/WingmanCarController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace satchel {

void WingmanCarController::Start() {
    transform()->SetLocalPosition(baseOffset);
    StartMove();
}

void WingmanCarController::StartMove() {
    float x = Random::Range(-moveRangeX / 2, moveRangeX / 2);
    float z = Random::Range(-moveRangeZ / 2, moveRangeZ / 2);
    float seconds = Random::Range(minMoveDuration, maxMoveDuration);
    // The tweens are the transform's, so they end with the car and never call a gone one.
    Tweens::LocalMove(transform(), baseOffset + Vec3{x, 0, z}, seconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete([this] { WaitThenMove(); });
}

void WingmanCarController::WaitThenMove() {
    Tweens::DelayedCall(Random::Range(minWaitTime, maxWaitTime), [this] { StartMove(); })
        .SetUpdate(TweenTime::Unscaled)
        .SetTarget(transform());
}

}  // namespace satchel
