#include "src/props/MinimapIconTurner.h"

#include "engine/core/GameObject.h"
#include "src/props/MinimapIconBillboard.h"

namespace satchel {

MinimapIconTurner* MinimapIconTurner::On(GameObject& camera) {
    if (auto* turner = camera.GetComponent<MinimapIconTurner>()) return turner;
    return camera.AddComponent<MinimapIconTurner>();
}

void MinimapIconTurner::Register(MinimapIconBillboard* icon) {
    icons_.Add(icon);
    checkedAt_ = 0;  // a newcomer is looked at in the next pass
}

void MinimapIconTurner::Unregister(MinimapIconBillboard* icon) {
    icons_.Remove(icon);
}

void MinimapIconTurner::LateUpdate() {
    Quat heading = transform()->rotation();
    bool cameraTurned = !(heading == heading_);
    if (!cameraTurned && Transform::latestVersion() == checkedAt_) return;
    for (MinimapIconBillboard* icon : icons_.items()) {
        if (cameraTurned || icon->MovedSinceTurned()) icon->TurnTo(heading);
    }
    heading_ = heading;
    checkedAt_ = Transform::latestVersion();
}

}  // namespace satchel
