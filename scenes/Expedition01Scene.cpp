#include "scenes/Expedition01Scene.h"

#include "engine/core/GameObject.h"
#include "scenes/Expedition01Hud.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/PersistentBundle.h"
#include "src/maze/UnifiedMazeGenerator.h"

namespace satchel {

namespace {

UnifiedMazeGenerator* BuildMaze() {
    auto* maze = GameObject::Create("MazeGenerator")->AddComponent<UnifiedMazeGenerator>();
    maze->width = 15;
    maze->height = 15;
    maze->wallTemplate = MazeLevelTemplates::Wall();
    maze->floorTemplate = MazeLevelTemplates::Floor();
    maze->entranceTemplate = MazeLevelTemplates::Entrance();
    maze->exitTemplate = MazeLevelTemplates::Exit();
    maze->showPath = false;
    maze->pathMarkerTemplate = MazeLevelTemplates::PathMarker();
    maze->playerPathMarkerTemplate = MazeLevelTemplates::PathMarker();
    maze->itemSettings = {{MazeLevelTemplates::LooseItem(), 10.0f}};
    maze->itemDensity = 0.05f;
    maze->chestSettings = {{MazeLevelTemplates::Chest(), 10.0f}};
    maze->chestSpawnProbability = 0.6f;
    return maze;
}

}  // namespace

void BuildExpedition01Scene() {
    BuildPersistentBundle();
    UnifiedMazeGenerator* maze = BuildMaze();
    BuildExpedition01Hud();
    BuildExpedition01WeaponRange(maze);
}

}  // namespace satchel
