/*
 * Reactivates the package close button, but only while the active scene's name equals
 * baseSceneName; elsewhere it returns before looking anything up. The log line is written even
 * when no button is found.
 */
#include "src/game/WhenInBaseShowCloseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "src/game/InterfacePath.h"
#include "src/game/SceneUIEnforcer.h"

namespace satchel {

void WhenInBaseShowCloseButton::ForceUpdateUI2() {
    if (SceneManager::GetActiveScene().name != baseSceneName) return;
    GameObject* closeButton =
        InterfacePath::Find(mainCanvasRoot, SceneUIEnforcer::ClosePackagePath);
    if (closeButton) closeButton->SetActive(true);
    Log::Info("基地：既然背包常驻，就刚刚打开基地里面的箱子的时候，需要关闭按钮");
}

}  // namespace satchel
