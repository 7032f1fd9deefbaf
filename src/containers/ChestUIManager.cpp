/*
 * Switches the backpack, the chest panel and the movement controls at start in one named scene and
 * when the chest is closed, passing over references that aren't set.
 */
#include "src/containers/ChestUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace satchel {

namespace {

void SetActiveIfSet(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ChestUIManager::Awake() {
    // Start reads this name, so it has to be stored before then.
    currentScene = SceneManager::GetActiveScene().name;
}

void ChestUIManager::Start() {
    if (currentScene != "BaseHomeAndWorldMap") return;
    Log::Info("当前场景是家里，自动隐藏移动面板");
    SetActiveIfSet(moveControls, false);
    SetActiveIfSet(packageCanvas, true);
}

void ChestUIManager::CloseCurrentChest() {
    SetActiveIfSet(faceBoxInterface, false);
    SetActiveIfSet(packageCanvas, false);
    SetActiveIfSet(moveControls, true);
}

}  // namespace satchel
