#include "src/game/SceneTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace satchel {

void SceneTrigger::ActivateTrigger() {
    if (isShowSettlementPanelAndToBasement) {
        Extract();
        return;
    }
    if (sceneNameToLoad.empty()) {
        Log::Error("[SceneTrigger] 物体 '" + name() + "' 没有设置要加载的场景名称！");
        return;
    }
    Log::Info("<color=cyan>[SceneTrigger]</color> 正在加载场景: " + sceneNameToLoad + "...");
    SceneManager::LoadScene(sceneNameToLoad);
}

void SceneTrigger::Extract() {
    Log::Info("<color=cyan>[SceneTrigger]</color> 触发结算面板...");
}

}  // namespace satchel
