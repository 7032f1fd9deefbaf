#include "scenes/Expedition01Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "scenes/Expedition01Range.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/MonsterTemplates.h"
#include "scenes/PersistentBundle.h"
#include "src/content/GameContent.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/player/MineTriggerDuiHuaKuang.h"
#include "src/player/PlayerController.h"
#include "src/props/DeadEndPlacer.h"
#include "src/props/PathTriggerPlacer.h"

namespace satchel {

namespace {

constexpr const char* kScene = "Expedition01";
// The fixed code of this map's safe box, a setting of the map like its size.
constexpr const char* kSafeBoxPassword = "730615";

// The loot table the content names for a kind of chest on this map.
std::string Loot(const char* kind) {
    return GameContent::Destinations().LootTableOf(kScene, kind);
}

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
    maze->chestSettings = {{MazeLevelTemplates::Chest(Loot("chest")), 10.0f}};
    maze->chestSpawnProbability = 0.6f;
    // Two that hunt and one that talks, spread along the way to the exit.
    const std::string body = Loot("body");
    maze->monsterSettings = {{MonsterTemplates::Ghoul(body), 10.0f},
                             {MonsterTemplates::Crawler(body), 10.0f},
                             {MonsterTemplates::LostMiner(body), 7.0f}};
    maze->monsterSpawnDensity = 0.15f;
    maze->maxMonsters = 5;
    return maze;
}

void PlaceInDeadEnd(UnifiedMazeGenerator* maze, const char* name, Template what) {
    auto* placer = GameObject::Create(name)->AddComponent<DeadEndPlacer>();
    placer->maze = maze;
    placer->objectTemplate = std::move(what);
}

// The map's one safe box in the dead end nearest to the entrance, and its code on a note
// pinned in the next free dead end.
void PlaceSafeBox(UnifiedMazeGenerator* maze) {
    PlaceInDeadEnd(maze, "SafeBoxPlacer",
                   MazeLevelTemplates::SafeBox(Loot("safeBox"), kSafeBoxPassword));
    PlaceInDeadEnd(maze, "CodeNotePlacer", MazeLevelTemplates::CodeNote(kSafeBoxPassword));
}

// A dim underground light: a low sun for shape, a soft sky so that shaded walls still read,
// and fog of the sky's colour so that corridors fade into the dark.
void SetTheLight() {
    RenderSettings& light = RenderSettings::current();
    light.sunDirection = Vec3{0.45f, -0.75f, 0.5f};
    light.sunColor = Color::FromBytes(236, 214, 180);
    light.skyLight = Color::FromBytes(120, 126, 146);
    light.groundLight = Color::FromBytes(70, 62, 56);
    light.fogColor = Color::FromBytes(18, 22, 34);
    light.fogDensity = 0.045f;
}

// A loose floor plate that forces a conversation when the avatar steps on it, once.
Template MineTrigger(const std::string& storyName) {
    return Template("MineTrigger_" + storyName, [storyName](Transform* parent) {
        GameObject* mine = GameObject::Create("MineTrigger", parent);
        mine->layer = Layers::IgnoreRaycast;  // steps and shots pass over it
        auto* volume = mine->AddComponent<BoxCollider>();
        volume->SetSize({0.7f, 1.0f, 0.7f});
        volume->SetIsTrigger(true);
        mine->AddComponent<MineTriggerDuiHuaKuang>()->inkJSON = GameContent::Story(storyName);
        MeshRenderer* plate =
            MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Plate", mine->transform());
        plate->transform()->SetLocalPosition({0, -0.44f, 0});
        plate->transform()->SetLocalScale({0.55f, 0.03f, 0.55f});
        plate->SetSharedMaterial(Material::Create(Color::FromBytes(92, 70, 48)));
        return mine;
    });
}

// Two conversations the map forces on the way to the exit: a collapse a few steps in, a
// radio further on.
void PlaceMines(UnifiedMazeGenerator* maze) {
    for (auto [story, step] : {std::pair{"mine-collapse", 2}, std::pair{"mine-radio", 9}}) {
        auto* placer = GameObject::Create("MinePlacer")->AddComponent<PathTriggerPlacer>();
        placer->maze = maze;
        placer->objectTemplate = MineTrigger(story);
        placer->step = step;
    }
}

}  // namespace

void BuildExpedition01Scene() {
    SetTheLight();
    PlayerController* player = BuildPersistentBundle();
    UnifiedMazeGenerator* maze = BuildMaze();
    // The whole grid, walls round it included, so the minimap still shows the exit row.
    KeepMinimapOver(*player, *maze, {maze->width + 1, maze->height + 1}, maze->cellSize);
    PlaceSafeBox(maze);
    PlaceMines(maze);
    BuildExpedition01WeaponRange(maze, Loot("body"));
}

}  // namespace satchel
