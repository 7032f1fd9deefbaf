/*
 * Carries out the use of a trigger in one of two ways: an extraction opens the settlement panel
 * through PlayerUIManager, and a door loads its scene, behind the loading panel when a loader
 * exists.
 */
#include "src/game/SceneTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "src/game/LevelLoader.h"
#include "src/game/PlayerUIManager.h"

namespace satchel {

void SceneTrigger::ActivateTrigger() {
    // Extraction wins over a door: with the flag set, sceneNameToLoad is ignored and may stay
    // empty.
    if (isShowSettlementPanelAndToBasement) {
        Extract();
        return;
    }
    if (sceneNameToLoad.empty()) {
        Log::Error("[SceneTrigger] 物体 '" + name() + "' 没有设置要加载的场景名称！");
        return;
    }
    Log::Info("<color=cyan>[SceneTrigger]</color> 正在加载场景: " + sceneNameToLoad + "...");
    if (LevelLoader* loader = LevelLoader::Instance.get()) {
        loader->LoadScene(sceneNameToLoad);
    } else {
        SceneManager::LoadScene(sceneNameToLoad);
    }
}

void SceneTrigger::Extract() {
    // Looked up at each use, so the trigger needs no reference set in its scene.
    PlayerUIManager* outcome = FindObjectOfType<PlayerUIManager>();
    if (!outcome) {
        Log::Error("[SceneTrigger] 物体 '" + name() +
                   "' 无法找到 PlayerUIManager 来显示结算面板！");
        return;
    }
    Log::Info("<color=cyan>[SceneTrigger]</color> 触发结算面板...");
    outcome->ShowSettlementPanel();
}

}  // namespace satchel
