/*
 * Binds scene names to builder functions. The functions are only passed on here, not called, so
 * registering constructs no scene. The names are the lookup keys and need not resemble the
 * builder's name, as with "BaseHomeAndWorldMap".
 */
#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/BaseHomeScene.h"
#include "scenes/DayPastScene.h"
#include "scenes/DemonstrationScene.h"
#include "scenes/DrivingScene.h"
#include "scenes/Expedition01Scene.h"
#include "scenes/Expedition02Scene.h"
#include "scenes/Expedition03Scene.h"
#include "scenes/NewManTeachScene.h"
#include "scenes/TrueMainMenuScene.h"

namespace satchel {

void RegisterScenes() {
    SceneManager::Register("TrueMainMenu", BuildTrueMainMenuScene);
    SceneManager::Register("BaseHomeAndWorldMap", BuildBaseHomeScene);
    SceneManager::Register("DayPastScene", BuildDayPastScene);
    SceneManager::Register("Demonstration", BuildDemonstrationScene);
    SceneManager::Register("Expedition01", BuildExpedition01Scene);
    SceneManager::Register("DrivingScene", BuildDrivingScene);
    SceneManager::Register("NewManTeach", BuildNewManTeachScene);
    SceneManager::Register("Expedition02", BuildExpedition02Scene);
    SceneManager::Register("Expedition03", BuildExpedition03Scene);
}

// Must match a name registered above exactly; renaming the menu scene means changing both strings.
const char* FirstSceneName() {
    return "TrueMainMenu";
}

}  // namespace satchel
