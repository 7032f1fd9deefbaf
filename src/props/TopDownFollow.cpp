/*
 * Places the camera over the target in LateUpdate, after ViewCentre has held the view inside
 * `bounds`. Without bounds or an orthographic camera the wanted place is used unchanged.
 */
#include "src/props/TopDownFollow.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace satchel {

namespace {

// Keeps a view of half-width `half` centred at `value` inside [low, high].
float KeepInside(float value, float low, float high, float half) {
    // Too little room for the view, so the middle is taken; otherwise, with 0 to 20 and a
    // half-width of 4, a value of 1 becomes 4 and 19 becomes 16.
    if (high - low <= 2 * half) return (low + high) * 0.5f;
    return Mathf::Clamp(value, low + half, high - half);
}

}  // namespace

Vec3 TopDownFollow::ViewCentre(Vec3 wanted) const {
    auto* camera = GetComponent<Camera>();
    if (!bounds || !camera || !camera->orthographic) return wanted;
    float halfDepth = camera->orthographicSize;
    float halfWidth = halfDepth * camera->aspect();
    return {KeepInside(wanted.x, bounds->x, bounds->x + bounds->width, halfWidth), wanted.y,
            KeepInside(wanted.z, bounds->y, bounds->y + bounds->height, halfDepth)};
}

void TopDownFollow::LateUpdate() {
    if (!target) return;
    transform()->SetPositionAndRotation(ViewCentre(target->position() + Vec3{0, height, 0}),
                                        Quat::Euler(90, 0, 0));
}

}  // namespace satchel
