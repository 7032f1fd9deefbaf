#include "scenes/Expedition03Scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "scenes/Expedition01Range.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/MonsterTemplates.h"
#include "scenes/PersistentBundle.h"
#include "src/content/GameContent.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/props/DeadEndPlacer.h"

namespace satchel {

namespace {

constexpr const char* kScene = "Expedition03";
// The depot's safe box stands at least this many cells (along both axes together) from the
// entrance, in the back of the store.
constexpr int kSafeBoxDepth = 16;

// The loot table the content names for a kind of chest on this map.
std::string Loot(const char* kind) {
    return GameContent::Destinations().LootTableOf(kScene, kind);
}

// The Grid variant runs from one corner to the other, the long way through the store. A
// quarter of its attempts start on the wrong lattice and are retried, so it gets more tries.
UnifiedMazeGenerator* BuildMaze() {
    auto* maze = GameObject::Create("MazeGenerator")->AddComponent<UnifiedMazeGenerator>();
    maze->generatorType = UnifiedMazeGenerator::GeneratorType::Grid;
    maze->width = 21;
    maze->height = 21;
    maze->maxGenerationAttempts = 40;
    maze->wallTemplate = MazeLevelTemplates::ConcreteWall();
    maze->floorTemplate = MazeLevelTemplates::FloodedFloor();
    maze->entranceTemplate = MazeLevelTemplates::Entrance();
    maze->exitTemplate = MazeLevelTemplates::Exit();
    maze->showPath = false;
    maze->pathMarkerTemplate = MazeLevelTemplates::PathMarker();
    maze->playerPathMarkerTemplate = MazeLevelTemplates::PathMarker();
    maze->itemSettings = {{MazeLevelTemplates::OilDrum(), 10.0f},
                          {MazeLevelTemplates::LooseItem(), 4.0f}};
    maze->itemDensity = 0.04f;
    // Mostly crates of supplies; now and then a locker of parts and ammunition.
    maze->chestSettings = {{MazeLevelTemplates::SupplyCrate(Loot("crate")), 10.0f},
                           {MazeLevelTemplates::ToolLocker(Loot("locker")), 5.0f}};
    maze->chestSpawnProbability = 0.5f;
    // Crawlers have nested in the water; a few ghouls keep to the way through, and one lost
    // worker may still be looking for the way out.
    const std::string body = Loot("body");
    maze->monsterSettings = {{MonsterTemplates::Crawler(body), 10.0f},
                             {MonsterTemplates::Ghoul(body), 4.0f},
                             {MonsterTemplates::LostMiner(body), 3.0f}};
    maze->monsterSpawnDensity = 0.12f;
    maze->maxMonsters = 6;
    return maze;
}

// The electronic safe box of the store, which takes the code of the day that the home base's
// radio reads out.
void PlaceSafeBox(UnifiedMazeGenerator* maze) {
    auto* placer = GameObject::Create("SafeBoxPlacer")->AddComponent<DeadEndPlacer>();
    placer->maze = maze;
    placer->objectTemplate = MazeLevelTemplates::DailySafeBox(Loot("safeBox"));
    placer->minimumDistance = kSafeBoxDepth;
}

// Cold work lamps under water: a pale blue-green light from above, a teal fill and a green
// murk that closes in a few cells away.
void SetTheLight() {
    RenderSettings& light = RenderSettings::current();
    light.sunDirection = Vec3{0.3f, -0.85f, -0.4f};
    light.sunColor = Color::FromBytes(196, 226, 220);
    light.skyLight = Color::FromBytes(96, 132, 136);
    light.groundLight = Color::FromBytes(40, 60, 62);
    light.fogColor = Color::FromBytes(14, 30, 32);
    light.fogDensity = 0.07f;
}

}  // namespace

void BuildExpedition03Scene() {
    SetTheLight();
    PlayerController* player = BuildPersistentBundle();
    UnifiedMazeGenerator* maze = BuildMaze();
    // The whole grid, walls round it included: the way out is in its far corner.
    KeepMinimapOver(*player, *maze, {maze->width + 1, maze->height + 1}, maze->cellSize);
    PlaceSafeBox(maze);
    BuildBulletPool();
}

}  // namespace satchel
