/*
 * Starts two endless tweens on the camera, a sway and a shake, and re-aims it in LateUpdate.
 * Without a target no tween starts.
 */
#include "src/props/TweenCameraEffects.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace satchel {

void TweenCameraEffects::Awake() {
    Time::targetFrameRate = 60;
}

void TweenCameraEffects::Start() {
    if (!target) {
        Log::Error("<color=red>[TweenCameraEffects]</color> 请给摄像机设置要看向的目标 (target)！");
        return;
    }
    // One loop is a single way, so 5 seconds means 2.5 out and 2.5 back.
    Tweens::LocalMoveX(transform(), orbitDistance, orbitDuration * 0.5f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    Tweens::ShakePosition(transform(), shakeDuration, shakeStrength, 5, 90.0f, true)
        .SetLoops(-1, LoopType::Restart);
}

void TweenCameraEffects::LateUpdate() {
    if (target) transform()->LookAt(target->position());
}

}  // namespace satchel
