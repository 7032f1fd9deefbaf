/*
 * Forwards menu actions straight to the scene manager or the application; it keeps no state, and
 * both scene names are compile-time constants.
 */
#include "src/game/SceneJUMP.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace satchel {

void SceneJUMP::JUMPscene_TeachScene() {
    SceneManager::LoadScene(TeachSceneName);
}

void SceneJUMP::JUMPscene_Main() {
    SceneManager::LoadScene(MainMenuSceneName);
}

void SceneJUMP::QUITGame() {
    Log::Info("[SceneJUMP] 退出游戏。");
    Application::Quit();
}

}  // namespace satchel
