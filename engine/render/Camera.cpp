/*
 * Turns a camera's transform and lens settings into matrices and screen positions, and keeps the
 * enabled cameras in the scene's shared set. A point goes from world to camera space, through the
 * projection to the 0 to 1 viewport, then into the camera's rectangle on the virtual screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderScene.h"

namespace satchel {

namespace {

std::uint64_t NextEnableOrder() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Camera* Camera::main() {
    Camera* found = nullptr;
    for (Camera* camera : RenderScene::Get().cameras().items()) {
        if (!camera->gameObject()->CompareTag("MainCamera")) continue;
        // The lowest enable stamp wins, whatever order the set is in, so disabling and re-enabling
        // a camera puts it behind the other tagged ones.
        if (!found || camera->enableOrder() < found->enableOrder()) found = camera;
    }
    return found;
}

Rect Camera::viewportRect() const {
    return screenArea ? screenArea->Normalized() : rect;
}

float Camera::aspect() const {
    Rect area = viewportRect();
    Vec2 screen = Screen::size();
    float height = area.height * screen.y;
    // A rectangle without height gives 1 instead of dividing by zero.
    return height > 0.0f ? area.width * screen.x / height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // The object's scale is left out, so scaling it does not stretch the view.
    return Mat4::TRS(transform()->position(), transform()->rotation(), Vec3::one()).Inverse();
}

Mat4 Camera::projectionMatrix() const {
    if (!orthographic) return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    float halfWidth = orthographicSize * aspect();
    return Mat4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                       farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vec3 clip = projectionMatrix().MultiplyPoint(view);
    // z is taken before projection, so it stays a distance in world units.
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 viewport = WorldToViewportPoint(world);
    Rect area = viewportRect();
    Vec2 screen = Screen::size();
    return {(area.x + viewport.x * area.width) * screen.x,
            (area.y + viewport.y * area.height) * screen.y, viewport.z};
}

void Camera::OnEnable() {
    enableOrder_ = NextEnableOrder();
    RenderScene::Get().cameras().Add(this);
}

void Camera::OnDisable() {
    RenderScene::Get().cameras().Remove(this);
}

}  // namespace satchel
