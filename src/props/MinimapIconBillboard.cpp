#include "src/props/MinimapIconBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "src/props/MinimapIconTurner.h"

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

}  // namespace

void MinimapIconBillboard::Start() {
    // Also while the minimap is switched off (at home): it may be switched on again.
    GameObject* camera = FindMinimapCamera();
    if (!camera) {
        Log::Error("MinimapIconBillboard: 找不到名为 'MiniMapCamera' 的摄像机!");
        return;
    }
    minimapCameraTransform = camera->transform();
    TurnTo(camera->transform()->rotation());
    turner_ = MinimapIconTurner::On(*camera);
    if (isActiveAndEnabled()) JoinTurner();
}

void MinimapIconBillboard::OnEnable() {
    if (turner_) JoinTurner();
}

void MinimapIconBillboard::OnDisable() {
    StopWatching();
    if (turner_) turner_->Unregister(this);
}

void MinimapIconBillboard::JoinTurner() {
    Watch(*transform());
    turner_->Register(this);
}

void MinimapIconBillboard::OnTransformMoved() {
    if (!turning_ && turner_) turner_->Queue(this);
}

void MinimapIconBillboard::TurnTo(Quat camera) {
    Vec3 own = transform()->eulerAngles();
    turning_ = true;
    transform()->SetEulerAngles({own.x, camera.eulerAngles().y, own.z});
    turning_ = false;
}

}  // namespace satchel
