#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/DemonstrationScene.h"
#include "scenes/DrivingScene.h"
#include "scenes/Expedition01Scene.h"
#include "scenes/NewManTeachScene.h"

namespace satchel {

void RegisterScenes() {
    SceneManager::Register("Demonstration", BuildDemonstrationScene);
    SceneManager::Register("Expedition01", BuildExpedition01Scene);
    SceneManager::Register("DrivingScene", BuildDrivingScene);
    SceneManager::Register("NewManTeach", BuildNewManTeachScene);
}

const char* FirstSceneName() {
    return "Demonstration";
}

}  // namespace satchel
