#include "src/props/MinimapIconBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace satchel {

namespace {

// Every icon of a level starts in the same frame: they share one walk of the world while
// nothing was created, destroyed or switched since.
GameObject* FindMinimapCamera() {
    static std::uint64_t lookedAtEpoch = 0;
    static int lookedAtFrame = -1;
    static Ref<GameObject> found;
    std::uint64_t epoch = World::Get().lookupEpoch();
    if (epoch != lookedAtEpoch || Time::frameCount != lookedAtFrame) {
        found = GameObject::FindIncludingInactive(MinimapIconBillboard::CameraName);
        lookedAtEpoch = epoch;
        lookedAtFrame = Time::frameCount;
    }
    return found.get();
}

// The camera's rotation, read again only once some transform changed or an object came or
// went since: the icons after the first in a frame's LateUpdate mostly find nothing moved.
Quat CameraRotation(const Transform& camera) {
    static const Transform* readFrom = nullptr;
    static std::uint64_t readAt = 0;
    static std::uint64_t readInEpoch = 0;
    static Quat rotation;
    std::uint64_t epoch = World::Get().lookupEpoch();
    if (&camera != readFrom || Transform::latestVersion() != readAt || epoch != readInEpoch) {
        rotation = camera.rotation();
        readFrom = &camera;
        readAt = Transform::latestVersion();
        readInEpoch = epoch;
    }
    return rotation;
}

}  // namespace

void MinimapIconBillboard::Start() {
    // Also while the minimap is switched off (at home): it may be switched on again.
    if (GameObject* camera = FindMinimapCamera())
        minimapCameraTransform = camera->transform();
    else
        Log::Error("MinimapIconBillboard: 找不到名为 'MiniMapCamera' 的摄像机!");
}

void MinimapIconBillboard::LateUpdate() {
    if (!minimapCameraTransform) return;
    Quat camera = CameraRotation(*minimapCameraTransform);
    if (turnedAt_ != 0 && transform()->worldVersion() == turnedAt_ && camera == cameraRotation_)
        return;
    Vec3 own = transform()->eulerAngles();
    transform()->SetEulerAngles({own.x, camera.eulerAngles().y, own.z});
    turnedAt_ = transform()->worldVersion();
    cameraRotation_ = camera;
}

}  // namespace satchel
