#pragma once
// A door that swings open about its vertical axis when used, and may close by itself.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace satchel {

/// Swings `doorToRotate` by `rotationAngle` when opened; an automatic door swings back
/// after `autoCloseDelay`.
class DoorController : public Component {
public:
    Ref<Transform> doorToRotate;
    float rotationAngle = 90.0f;
    float rotationTime = 1.0f;
    bool isAutoClose = false;
    float autoCloseDelay = 10.0f;
    bool isOpen = false;
    bool isRotating = false;

    /// Starts opening unless the door is already open or moving; a door without a leaf to
    /// turn logs a warning.
    void OpenDoor();

private:
    Routine RotateDoorRoutine();
    Routine Swing(Quat from, Quat to);
};

}  // namespace satchel
