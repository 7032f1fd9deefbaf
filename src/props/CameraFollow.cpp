/*
 * Measures the starting gap once in Start, then eases back towards it in LateUpdate and turns to
 * the target.
 */
#include "src/props/CameraFollow.h"

#include "engine/math/Mathf.h"

namespace satchel {

void CameraFollow::Start() {
    if (target) offset = transform()->position() - target->position();
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    Vec3 at = transform()->position();
    Vec3 desired = target->position() + offset;
    // At 0.125, a camera 8 units off moves 1 unit this frame and 0.875 the next.
    transform()->SetPosition(at + (desired - at) * Mathf::Clamp01(smoothSpeed));
    transform()->LookAt(target->position());
}

}  // namespace satchel
