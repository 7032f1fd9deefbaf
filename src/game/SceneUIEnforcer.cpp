/*
 * Switches parts of a canvas that survives scene changes to suit the scene just entered. While
 * enabled, the component listens for scene loads and calls ForceUpdateUI after a short delay; that
 * method finds the objects by path and compares the active scene's name with the base scene.
 */
#include "src/game/SceneUIEnforcer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "src/game/InterfacePath.h"

namespace satchel {

namespace {

void SetShown(GameObject* object, bool shown) {
    // A null object is passed over, so one missing panel does not keep the others from being
    // switched.
    if (object) object->SetActive(shown);
}

}  // namespace

void SceneUIEnforcer::OnEnable() {
    sceneLoadedSubscription_ = SceneManager::sceneLoaded().Subscribe(*this, [this](const Scene&) {
        Tweens::DelayedCall(UpdateDelay, [this] { ForceUpdateUI(); }).SetTarget(this);
    });
}

void SceneUIEnforcer::OnDisable() {
    // OnEnable subscribes anew each time; without this, switching the component off and on would
    // run the update twice per load.
    SceneManager::sceneLoaded().Unsubscribe(sceneLoadedSubscription_);
}

void SceneUIEnforcer::ForceUpdateUI() {
    GameObject* backpack = InterfacePath::Find(mainCanvasRoot, BackpackPanelPath);
    GameObject* pad = InterfacePath::Find(mainCanvasRoot, MovementPadPath);
    GameObject* closeButton = InterfacePath::Find(mainCanvasRoot, ClosePackagePath);
    if (SceneManager::GetActiveScene().name == baseSceneName) {
        Log::Info("<color=yellow>[UI执法者]</color> 识别为基地：强制开启背包，关闭摇杆。");
        SetShown(backpack, true);
        SetShown(pad, false);
        SetShown(closeButton, false);
        Log::Info("基地：既然背包常驻，就不需要关闭按钮");
        return;
    }
    Log::Info("<color=cyan>[UI执法者]</color> 识别为关卡：强制关闭背包，恢复摇杆。");
    SetShown(backpack, false);
    SetShown(pad, true);
}

}  // namespace satchel
