#include "src/props/MinimapIconBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace satchel {

void MinimapIconBillboard::Start() {
    // Also while the minimap is switched off (at home): it may be switched on again.
    if (GameObject* camera = GameObject::FindIncludingInactive(CameraName))
        minimapCameraTransform = camera->transform();
    else
        Log::Error("MinimapIconBillboard: 找不到名为 'MiniMapCamera' 的摄像机!");
}

void MinimapIconBillboard::LateUpdate() {
    if (!minimapCameraTransform) return;
    Vec3 own = transform()->eulerAngles();
    transform()->SetEulerAngles({own.x, minimapCameraTransform->eulerAngles().y, own.z});
}

}  // namespace satchel
