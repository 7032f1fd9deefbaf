#include "scenes/NewManTeachScene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Expedition01Range.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/PersistentBundle.h"
#include "src/containers/ChestController.h"
#include "src/containers/PlayerChestUIManager.h"
#include "src/content/GameContent.h"
#include "src/game/UiTheme.h"
#include "src/game/WidgetKit.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/maze/DoorController.h"
#include "src/player/PlayerController.h"
#include "src/props/TopDownFollow.h"
#include "src/props/TutorialGuide.h"
#include "src/props/UIEntryAnimation.h"

namespace satchel {

namespace {

// The map, north at the top: '#' wall, '.' floor, 'S' the start (facing north), 'D' a door
// across an east-west corridor, 'C' a chest facing south, 'T' the practice dummy facing
// south, 'E' the extraction point. Cell (x, row from the bottom) stands at world (x, 0, z).
constexpr std::array<const char*, 12> kMap = {
    "#########",  //
    "#######T#",  //
    "#######.#",  //
    "##E.....#",  //
    "#######.#",  //
    "#####C#.#",  //
    "#..D....#",  //
    "#.#######",  //
    "#.#######",  //
    "#.#######",  //
    "#S#######",  //
    "#########",  //
};
constexpr int kRows = static_cast<int>(kMap.size());
constexpr int kColumns = 9;

// What the chest holds: a rifle and two things the loadout never brings, so their arrival
// in the backpack tells that the player moved loot.
constexpr const char* kRifle = "AR突击步枪";
const std::array<const char*, 3> kChestItems = {kRifle, "能量饮料", "肾上腺素针"};

Vec3 CellCentre(int column, int row) {
    return {static_cast<float>(column), 0.0f, static_cast<float>(kRows - 1 - row)};
}

struct TeachingMap {
    Vec3 start;
    Ref<DoorController> door;
    Ref<ChestController> chest;
    Ref<GameObject> dummy;
    Vec3 exit;
};

GameObject* Place(const Template& what, Transform* level, Vec3 at, float yaw = 0.0f) {
    return Instantiate(what, at, Quat::Euler(0, yaw, 0), level);
}

// The chest's contents laid out in advance, so every player finds the same lesson in it: the
// rifle on the left, the two small things in the column beside it (the chest window has room
// for five columns).
void FillChest(ChestController& chest) {
    chest.chestDisplayName = "训练物资箱";
    chest.chestGridWidth = 5;
    chest.chestGridHeight = 2;
    const ItemDatabase& items = GameContent::Items().database;
    const std::array<Vec2Int, 3> places = {Vec2Int{0, 0}, Vec2Int{4, 0}, Vec2Int{4, 1}};
    for (size_t i = 0; i < kChestItems.size(); ++i)
        if (auto data = items.GetItemByName(kChestItems[i]))
            chest.chestContents.push_back({data, places[i], false});
    chest.hasBeenGenerated = true;
}

void LayFloorUnder(Transform* level) {
    // One slab for the whole map, where a generated level's floor colliders lie.
    auto* slab = GameObject::Create("FloorColliders", level);
    auto* box = slab->AddComponent<BoxCollider>();
    box->SetCenter({(kColumns - 1) * 0.5f, -0.5f, (kRows - 1) * 0.5f});
    box->SetSize({static_cast<float>(kColumns), 0.1f, static_cast<float>(kRows)});
}

void BuildCell(char kind, Vec3 at, Transform* level, TeachingMap& map) {
    using namespace MazeLevelTemplates;
    if (kind == '#') {
        Place(Wall(), level, at);
        return;
    }
    Place(Floor(), level, at + Vec3{0, -0.5f, 0})->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
    switch (kind) {
        case 'S':
            map.start = at;
            Place(Entrance(), level, at);
            break;
        case 'D':
            map.door = Place(Door(), level, at, 90)->GetComponent<DoorController>();
            break;
        case 'C': {
            // Laid out in advance, so it draws from no table.
            auto* chest = Place(Chest(""), level, at, 180)->GetComponent<ChestController>();
            FillChest(*chest);
            map.chest = chest;
            break;
        }
        case 'T': {
            // The dummy's body holds what bodies hold in the ruins, the first map after this.
            GameObject* dummy =
                BuildPracticeDummy(GameContent::Destinations().LootTableOf("Expedition01", "body"));
            dummy->transform()->SetPositionAndRotation(at, Quat::Euler(0, 180, 0));
            map.dummy = dummy;
            break;
        }
        case 'E':
            map.exit = at;
            Place(Exit(), level, at);
            break;
        default:
            break;
    }
}

TeachingMap BuildMap() {
    TeachingMap map;
    // As a generated level does: each block in a cell of the physics' grid of its own.
    Physics::FitGridToLevel(CellCentre(0, kRows - 1), 1.0f, {kColumns, kRows});
    auto* level = GameObject::Create("TeachingLevel")->transform();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            BuildCell(kMap[row][column], CellCentre(column, row), level, map);
    LayFloorUnder(level);
    return map;
}

// True when a grid holds an item of that name.
bool Holds(const Ref<ItemGrid>& grid, std::string_view itemName) {
    if (!grid) return false;
    for (int x = 0; x < grid->gridSizeWidth; ++x)
        for (int y = 0; y < grid->gridSizeHeight; ++y)
            if (InventoryItem* item = grid->GetItem(x, y);
                item && item->data && item->data->itemName == itemName)
                return true;
    return false;
}

// The chest window shows this chest, or did once.
bool OpenOn(const ChestController& chest) {
    const Ref<PlayerChestUIManager>& window = chest.uiManager;
    return chest.revealProgressIndex > 0 || (window && window->currentOpenChest.get() == &chest);
}

bool Near(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) < 0.1f && std::fabs(a.z - b.z) < 0.1f;
}

std::vector<TutorialGuide::Lesson> Lessons(PlayerController* player, const TeachingMap& map) {
    Ref<PlayerController> avatar = player;
    Ref<DoorController> door = map.door;
    Ref<ChestController> chest = map.chest;
    Ref<GameObject> dummy = map.dummy;
    Vec3 corner = map.start + Vec3{1, 0, 4};  // the first cell after the turn
    auto lootMoved = [avatar] {
        if (!avatar) return false;
        for (const Ref<ItemGrid>& grid : avatar->inventoryGrids)
            for (const char* name : kChestItems)
                if (Holds(grid, name)) return true;
        return Holds(avatar->weaponSlotGrid, kRifle);
    };
    return {
        {"按 W / S 前进、后退，Q / E 左右平移，A / D 转向（手机上用左下角的按钮）。"
         "沿走廊走到尽头，向右转。",
         [avatar, corner] { return avatar && Near(avatar->targetGridPos, corner); }},
        {"前面是一扇门。面对它按 F 键或「使用」按钮，把门打开。",
         [door] { return !door || door->isOpen; }},
        {"左手边有一只箱子。走到它跟前，转身面对它，按 F 打开：里面的物品会一件件显现。",
         [chest] { return !chest || OpenOn(*chest); }},
        {"把显现的物品拖进左侧的背包格子里（拖动时按 R 可以旋转）。", lootMoved},
        {"先把手枪拖进背包的空格，再把步枪拖到武器槽里换上它。",
         [avatar] { return !avatar || Holds(avatar->weaponSlotGrid, kRifle); }},
        {"按 F 关上箱子，走到走廊拐角向北看：对准训练假人，按空格键或「开火」把它击倒。"
         "弹匣空了按 R 换弹。",
         [dummy] { return !dummy; }},
        {"训练完成！向西走到绿色光柱前，按 F 撤离，回到基地开始第一天。", {}},
    };
}

void BuildBanner(TutorialGuide& guide) {
    using namespace WidgetKit;
    Canvas* canvas = Canvas::Create("TutorialCanvas", 5);
    canvas->fitsSafeArea = true;
    // Beside the minimap, clear of the backpack panel and the chest window below it, so the
    // lesson stays readable while they are open.
    constexpr Vec2 kSize{560, 262};
    constexpr float kMinimapReach = 29 + 374 + 24;
    Image* panel =
        Panel("TutorialBanner", canvas->transform(), {kTopRight, {-kMinimapReach, -24}, kSize});
    RectTransform* banner = panel->rectTransform();
    guide.progressText =
        Label("LessonNumber", banner, At({UiTheme::padding, kSize.y - 62}, {400, 44}), "",
              UiTheme::heading);
    Text* words = Label("LessonText", banner,
                        At({UiTheme::padding, 16}, {kSize.x - 2 * UiTheme::padding, kSize.y - 92}),
                        "", UiTheme::label, TextAnchor::UpperLeft);
    guide.lessonText = words;
    guide.banner = banner->gameObject();
    auto* entry = banner->gameObject()->AddComponent<UIEntryAnimation>();
    entry->direction = UIEntryAnimation::EntryDirection::Top;
    entry->distance = 300.0f;
    entry->duration = 0.6f;
}

void PlaceAvatar(PlayerController& player, Vec3 start) {
    player.targetGridPos = start;
    player.targetRotation = Vec3::zero();
    player.transform()->SetPositionAndRotation(start, Quat::identity());
    if (!player.miniMapObject) return;
    if (auto* view = player.miniMapObject->GetComponentInChildren<TopDownFollow>(true))
        view->bounds = Rect{-0.5f, -0.5f, static_cast<float>(kColumns), static_cast<float>(kRows)};
}

void SetTheLight() {
    RenderSettings& light = RenderSettings::current();
    light.sunDirection = Vec3{0.45f, -0.75f, 0.5f};
    light.sunColor = Color::FromBytes(240, 222, 190);
    light.skyLight = Color::FromBytes(132, 138, 156);
    light.groundLight = Color::FromBytes(74, 66, 60);
    light.fogColor = Color::FromBytes(20, 24, 36);
    light.fogDensity = 0.035f;
}

}  // namespace

void BuildNewManTeachScene() {
    SetTheLight();
    PlayerController* player = BuildPersistentBundle();
    TeachingMap map = BuildMap();
    BuildBulletPool();
    PlaceAvatar(*player, map.start);
    auto* guide = GameObject::Create("TutorialGuide")->AddComponent<TutorialGuide>();
    guide->lessons = Lessons(player, map);
    BuildBanner(*guide);
}

}  // namespace satchel
