#include "scenes/Expedition02Scene.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/MonsterTemplates.h"
#include "scenes/PersistentBundle.h"
#include "src/content/GameContent.h"
#include "src/maze/RoomAndCorridorGenerator.h"

namespace satchel {

namespace {

constexpr const char* kScene = "Expedition02";

// The loot table the content names for a kind of chest on this map.
std::string Loot(const char* kind) {
    return GameContent::Destinations().LootTableOf(kScene, kind);
}

// Rooms of four cells and more keep their centres off their edges, so an extraction point
// (which blocks its cell) never stands in the mouth of the corridor that leads on.
RoomAndCorridorGenerator* BuildRooms() {
    auto* rooms = GameObject::Create("MazeGenerator")->AddComponent<RoomAndCorridorGenerator>();
    // Even sides put the cell centres on whole units, where wandering monsters step.
    rooms->width = 36;
    rooms->height = 36;
    rooms->roomCount = 10;
    rooms->minRoomSize = 4;
    rooms->maxRoomSize = 7;
    rooms->exitCount = 2;
    rooms->deadEndCount = 6;
    rooms->deadEndMaxLength = 12;
    rooms->wallTemplate = MazeLevelTemplates::PlasterWall();
    rooms->floorTemplate = MazeLevelTemplates::WoodFloor();
    rooms->entranceTemplate = MazeLevelTemplates::Entrance();
    rooms->exitTemplate = MazeLevelTemplates::Exit();
    rooms->doorTemplate = MazeLevelTemplates::Door();
    rooms->playerPathMarkerTemplate = MazeLevelTemplates::PathMarker();
    rooms->itemSettings = {{MazeLevelTemplates::LooseItem(), 10.0f}};
    rooms->itemDensity = 0.03f;
    rooms->chestSettings = {{MazeLevelTemplates::Chest(Loot("chest")), 10.0f}};
    rooms->chestSpawnProbability = 0.8f;
    // Crawlers that scuttle from room to room and bite, and now and then a lost soul who
    // stops the player to talk. Every monster of these maps wanders.
    const std::string body = Loot("body");
    rooms->monsterSettings = {{MonsterTemplates::Crawler(body), 10.0f},
                              {MonsterTemplates::LostMiner(body), 4.0f}};
    rooms->monsterSpawnDensity = 0.015f;
    rooms->maxMonsters = 6;
    return rooms;
}

// Lamplight indoors: a warm key light, a honey-coloured fill, and a brown haze that swallows
// the far end of a corridor.
void SetTheLight() {
    RenderSettings& light = RenderSettings::current();
    light.sunDirection = Vec3{-0.4f, -0.8f, 0.45f};
    light.sunColor = Color::FromBytes(255, 214, 160);
    light.skyLight = Color::FromBytes(176, 146, 116);
    light.groundLight = Color::FromBytes(140, 112, 86);
    light.fogColor = Color::FromBytes(34, 24, 18);
    light.fogDensity = 0.06f;
}

}  // namespace

void BuildExpedition02Scene() {
    SetTheLight();
    PlayerController* player = BuildPersistentBundle();
    RoomAndCorridorGenerator* rooms = BuildRooms();
    KeepMinimapOver(*player, *rooms, {rooms->width + 1, rooms->height + 1}, rooms->cellSize);
}

}  // namespace satchel
