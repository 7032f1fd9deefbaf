/*
 * Collects icons that moved and turns them once per frame in LateUpdate. While the camera's
 * rotation is unchanged only the queue is worked through; a new rotation turns all registered
 * icons and empties the queue. Each icon's `queued_` flag keeps it from being queued twice.
 */
#include "src/props/MinimapIconTurner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "src/props/MinimapIconBillboard.h"

namespace satchel {

MinimapIconTurner* MinimapIconTurner::On(GameObject& camera) {
    if (auto* turner = camera.GetComponent<MinimapIconTurner>()) return turner;
    return camera.AddComponent<MinimapIconTurner>();
}

void MinimapIconTurner::Register(MinimapIconBillboard* icon) {
    icons_.Add(icon);
    Queue(icon);  // it may have moved while it was away
}

void MinimapIconTurner::Unregister(MinimapIconBillboard* icon) {
    icons_.Remove(icon);
    if (icon->queued_) {
        // A set flag means the icon is in the vector, so the search always finds it.
        queued_.erase(std::find(queued_.begin(), queued_.end(), icon));
        icon->queued_ = false;
    }
}

void MinimapIconTurner::Queue(MinimapIconBillboard* icon) {
    if (icon->queued_) return;
    icon->queued_ = true;
    queued_.push_back(icon);
}

void MinimapIconTurner::LateUpdate() {
    Quat heading = transform()->rotation();
    if (heading == heading_) {
        TurnQueued(heading);
        return;
    }
    heading_ = heading;
    for (MinimapIconBillboard* icon : icons_.items()) icon->TurnTo(heading);
    for (MinimapIconBillboard* icon : queued_) icon->queued_ = false;
    queued_.clear();
}

void MinimapIconTurner::TurnQueued(Quat heading) {
    // By index: turning an icon may move an icon below it, which joins this same pass.
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        MinimapIconBillboard* icon = queued_[i];
        // Cleared before the turn, so that an icon moved again by a later one in this pass can
        // queue once more.
        icon->queued_ = false;
        icon->TurnTo(heading);
    }
    queued_.clear();
}

}  // namespace satchel
