/*
 * Turns a door leaf over several frames with coroutines: OpenDoor starts RotateDoorRoutine, which
 * awaits Swing once to open and, for an automatic door, again to close.
 */
#include "src/maze/DoorController.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace satchel {

void DoorController::OpenDoor() {
    if (!doorToRotate) {
        // A door built without its leaf would otherwise ignore the player without a trace.
        Log::Warning("门 '" + gameObject()->name +
                     "' 没有设置要转动的门板 (doorToRotate)，无法打开");
        return;
    }
    // An automatic door keeps isRotating set while it stands open waiting, so using it then
    // neither restarts the swing nor the delay.
    if (isRotating || isOpen) return;
    StartRoutine(RotateDoorRoutine());
}

Routine DoorController::Swing(Quat from, Quat to) {
    for (float elapsed = 0.0f; elapsed < rotationTime; elapsed += Time::deltaTime) {
        if (doorToRotate)
            doorToRotate->SetLocalRotation(Quat::Slerp(from, to, elapsed / rotationTime));
        co_await NextFrame();
    }
    // Lands exactly on the end: with a rotationTime of 1 and frames of 0.4 s the loop sets 0, 0.4
    // and 0.8, then stops at 1.2.
    if (doorToRotate) doorToRotate->SetLocalRotation(to);
}

Routine DoorController::RotateDoorRoutine() {
    isRotating = true;
    Quat start = doorToRotate->localRotation();
    Quat target = start * Quat::AngleAxis(rotationAngle, Vec3::up());
    co_await Swing(start, target);
    Log::Info("门已打开！");
    if (!isAutoClose) {
        isOpen = true;
        isRotating = false;
        co_return;
    }
    Log::Info(Format("自动门：将在 {0} 秒后关闭...", autoCloseDelay));
    co_await Seconds(autoCloseDelay);
    Log::Info("自动门：开始关闭...");
    co_await Swing(target, start);
    isOpen = false;
    isRotating = false;
    Log::Info("自动门：已关闭。");
}

}  // namespace satchel
