#include "scenes/PersistentBundle.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenArea.h"
#include "engine/ui/Button.h"
#include "scenes/ContainerPanelsBuilder.h"
#include "scenes/DialogueBoxBuilder.h"
#include "scenes/InventoryHandBuilder.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/PlayerCanvasBuilder.h"
#include "scenes/RunInterfaceBuilder.h"
#include "scenes/RunManagers.h"
#include "scenes/ShotEffects.h"
#include "src/content/GameContent.h"
#include "src/game/PauseMenu.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/SaveManager.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/StartingLoadout.h"
#include "src/maze/BaseMazeGenerator.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponUI.h"
#include "src/props/TopDownFollow.h"

namespace satchel {

namespace {

constexpr float kEyeHeight = 0.3f;
constexpr unsigned kMinimapMask = 1u << MazeLevelTemplates::MinimapLayer;
// The minimap's square in the top-right corner of the screen, whatever its shape, under the
// pause button.
constexpr ScreenArea kMinimapArea{{1, 1}, {-29, -(58 + kPauseButtonSize.y)}, {374, 374}};

void BuildEyeCamera(Transform* avatar) {
    auto* eye = GameObject::Create("Main Camera", avatar);
    eye->tag = "MainCamera";
    eye->transform()->SetLocalPosition({0, kEyeHeight, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 70.0f;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 60.0f;
    camera->cullingMask = ~kMinimapMask;
    camera->backgroundColor = Color::FromBytes(18, 22, 34);
}

// An arrow over the avatar that only the minimap sees: it turns with the avatar.
void BuildHeadingArrow(Transform* avatar) {
    auto arrowMaterial = Material::Create(Color::FromBytes(255, 214, 64), Shading::Unlit);
    auto* arrow = GameObject::Create("MinimapArrow", avatar);
    arrow->transform()->SetLocalPosition({0, 3.0f, 0});
    arrow->layer = MazeLevelTemplates::MinimapLayer;
    auto* shaft = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Shaft", arrow->transform());
    shaft->transform()->SetLocalScale({0.25f, 0.05f, 0.6f});
    auto* head = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Head", arrow->transform());
    head->transform()->SetLocalPosition({0, 0, 0.3f});
    head->transform()->SetLocalEulerAngles({0, 45, 0});
    head->transform()->SetLocalScale({0.42f, 0.05f, 0.42f});
    for (MeshRenderer* part : {shaft, head}) {
        part->SetSharedMaterial(arrowMaterial);
        part->gameObject()->layer = MazeLevelTemplates::MinimapLayer;
    }
}

// A camera that draws nothing but clears a slightly larger rectangle: the minimap's rim.
void BuildMinimapRim(Transform* minimap) {
    constexpr float kRim = 4.0f;
    auto* rim = GameObject::Create("MiniMapRim", minimap)->AddComponent<Camera>();
    rim->cullingMask = 0;
    rim->depth = 0.9f;
    rim->backgroundColor = Color::FromBytes(214, 180, 104);
    ScreenArea around = kMinimapArea;
    around.offset += Vec2{kRim, kRim};  // the corner it hangs on is the top-right one
    around.size += Vec2{2 * kRim, 2 * kRim};
    rim->screenArea = around;
}

GameObject* BuildMinimap(Transform* avatar) {
    auto* minimap = GameObject::Create("MiniMap");
    BuildMinimapRim(minimap->transform());
    auto* cameraObject = GameObject::Create("MiNiMapCamera", minimap->transform());
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.5f;
    camera->depth = 1.0f;
    camera->screenArea = kMinimapArea;
    camera->cullingMask = (1u << Layers::Default) | kMinimapMask;
    camera->backgroundColor = Color::FromBytes(12, 14, 20);
    auto* follow = cameraObject->AddComponent<TopDownFollow>();
    follow->target = avatar;
    // Low above the level (the view is parallel anyway), so that fog barely dims the map.
    follow->height = 4.5f;
    return minimap;
}

// Each named button calls one of the avatar's actions, as long as the avatar exists.
void WireButtons(PlayerController* controller, const PlayerCanvas& canvas) {
    Ref<PlayerController> avatar(controller);
    auto wire = [&avatar](const Ref<Button>& button, void (PlayerController::*action)()) {
        button->onClick.Subscribe(*button, [avatar, action] {
            if (avatar) (avatar.get()->*action)();
        });
    };
    wire(canvas.stepForward, &PlayerController::MoveForward);
    wire(canvas.stepBack, &PlayerController::MoveBackward);
    wire(canvas.stepLeft, &PlayerController::MoveLeft);
    wire(canvas.stepRight, &PlayerController::MoveRight);
    wire(canvas.turnLeft, &PlayerController::RotateLeft);
    wire(canvas.turnRight, &PlayerController::RotateRight);
    wire(canvas.useButton, &PlayerController::Use);
    wire(canvas.fireButton, &PlayerController::FireWeapon);
    wire(canvas.reloadButton, &PlayerController::ReloadFromBackpack);
    wire(canvas.backpackButton, &PlayerController::ToggleBackpack);
    wire(canvas.backpackCloseButton, &PlayerController::CloseBackpack);
}

Transform* WeaponHolderOf(PlayerController& player) {
    Transform* eye = player.transform()->Find("Main Camera");
    GameObject* holder = GameObject::Create("WeaponHolder", eye ? eye : player.transform());
    // Low on the right, turned a little inwards so the side of the weapon shows.
    holder->transform()->SetLocalPosition({0.13f, -0.12f, 0.42f});
    holder->transform()->SetLocalEulerAngles({0, -8, 0});
    return holder->transform();
}

void WireInterface(PlayerController& player, const PlayerCanvasParts& parts) {
    const PlayerCanvas& canvas = *parts.canvas;
    player.moveInterface = canvas.moveInterface;
    player.PackageInHomeIsShowToPlayer = canvas.backpackPanel;
    player.packageCloseButton = canvas.backpackClose;
    player.panelStack = canvas.panels;
    player.weaponSlotGrid = parts.weaponSlot;
    player.inventoryGrids = {parts.pack, parts.chestRig};
    player.weaponUI = parts.ammoDisplay;
    player.weaponHolder = WeaponHolderOf(player);
    player.bulletTrailTemplate = ShotEffects::Trail();
    player.shootingLayerMask =
        Layers::DefaultRaycastMask & ~(1u << MazeLevelTemplates::MinimapLayer);
    WireButtons(&player, canvas);
}

// What the player sets off with on a new game.
void AddLoadout(Transform* canvas, const PlayerCanvasParts& parts) {
    auto* loadout = GameObject::Create("StartingLoadout", canvas)->AddComponent<StartingLoadout>();
    loadout->itemTemplate = InventoryItemTemplate::Create();
    loadout->itemDatabase = &GameContent::Items().database;
    loadout->grids = {parts.weaponSlot, parts.chestRig, parts.pack};
    loadout->entries = GameContent::Loadout();
    // The scene's automatic save ran before the items arrived; a new game is saved with them.
    loadout->onPlaced = [] {
        if (SaveManager* saves = SaveManager::Instance.get()) saves->SaveGame();
    };
}

// The player's badge, drawn under the heading arrow: it marks where the player is and, like every
// minimap icon, keeps the minimap's heading while the arrow turns with the avatar.
void BuildPlayerBadge(Transform* avatar) {
    auto* badge = GameObject::Create("MinimapPlayerBadge", avatar);
    MazeLevelTemplates::MinimapIcon(badge->transform(), Color::FromBytes(60, 120, 230), 0.95f,
                                    SurfaceTextures::MinimapSymbol::Player);
}

void BuildAvatar() {
    auto* avatar = GameObject::Create("Player");
    avatar->tag = "Player";
    avatar->AddComponent<BoxCollider>()->SetSize({0.4f, 1.0f, 0.4f});
    BuildEyeCamera(avatar->transform());
    BuildHeadingArrow(avatar->transform());
    BuildPlayerBadge(avatar->transform());
    auto* controller = avatar->AddComponent<PlayerController>();
    GameObject* minimap = BuildMinimap(avatar->transform());
    DontDestroyOnLoad(minimap);
    controller->miniMapObject = minimap;
    // Every expedition map and the tutorial's.
    std::vector<std::string> minimapScenes{"NewManTeach"};
    for (const ExpeditionDestination& place : GameContent::Destinations().destinations)
        minimapScenes.push_back(place.scene);
    controller->scenesToShowMinimap = std::move(minimapScenes);
    PlayerCanvasParts parts = BuildPlayerCanvas();
    BuildContainerPanels(parts);
    WireInterface(*controller, parts);
    BuildInventoryHand(parts, *controller);
    BuildRunInterface(*controller, parts);
    controller->pauseMenu = BuildPauseMenu(*parts.canvas);
    // A continued run gets its backpack from the save, not the new game's loadout.
    if (!SaveManager::isLoadRequested) AddLoadout(parts.canvas->transform(), parts);
    BuildDialogueBox();
}

}  // namespace

PlayerController* BuildPersistentBundle() {
    BuildRunManagers();
    BuildQuestManager();
    BuildLoadingScreen();
    if (!FindObjectOfType<PlayerController>(true)) BuildAvatar();
    return FindObjectOfType<PlayerController>(true);
}

void KeepMinimapOver(const PlayerController& player, const BaseMazeGenerator& maze,
                     Vec2Int lastCell, float cellSize) {
    if (!player.miniMapObject) return;
    auto* view = player.miniMapObject->GetComponentInChildren<TopDownFollow>(true);
    if (!view) return;
    Vec3 low = maze.GridToWorldPosition({0, 0});
    Vec3 high = maze.GridToWorldPosition(lastCell);
    float half = cellSize * 0.5f;
    view->bounds =
        Rect{low.x - half, low.z - half, high.x - low.x + 2 * half, high.z - low.z + 2 * half};
}

}  // namespace satchel
