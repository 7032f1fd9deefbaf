#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/DemonstrationScene.h"

namespace satchel {

void RegisterScenes() { SceneManager::Register("Demonstration", BuildDemonstrationScene); }

const char* FirstSceneName() { return "Demonstration"; }

}  // namespace satchel
