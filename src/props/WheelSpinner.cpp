/*
 * Rolls a wheel at a steady speed by scaling each turn by the frame's length.
 */
#include "src/props/WheelSpinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace satchel {

void WheelSpinner::Update() {
    transform()->Rotate({rotationSpeed * Time::deltaTime, 0, 0});
}

}  // namespace satchel
