#include "src/game/SceneJUMP.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace satchel {

namespace {

constexpr const char* HomeBaseScene = "BaseHomeAndWorldMap";

}  // namespace

std::string SceneJUMP::NewGameSceneName() {
    if (SceneManager::IsRegistered(TeachSceneName)) return TeachSceneName;
    Log::Info("[SceneJUMP] 新手教程尚未加入游戏，新游戏从基地第 1 天开始。");
    return HomeBaseScene;
}

void SceneJUMP::JUMPscene_TeachScene() {
    SceneManager::LoadScene(NewGameSceneName());
}

void SceneJUMP::JUMPscene_Main() {
    SceneManager::LoadScene(MainMenuSceneName);
}

void SceneJUMP::QUITGame() {
    Log::Info("[SceneJUMP] 退出游戏。");
    Application::Quit();
}

}  // namespace satchel
