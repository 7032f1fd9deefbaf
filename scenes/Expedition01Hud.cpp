/*
 * Adds the health bar, ammunition text, fire and backpack buttons and a three-grid backpack panel
 * to the player's existing canvas, and separately sets up a practice target and the pool for
 * bullet effects. The HUD build finds the canvas and the player, makes the widgets, then hands the
 * grids to the starting loadout and the player controller. A small struct carries the grids
 * between those steps. The opening and closing buttons share one piece of state, the panel's
 * canvas group. The canvas and the player must both exist before the HUD is built.
 */
#include "scenes/Expedition01Hud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/UiBuilder.h"
#include "src/content/GameContent.h"
#include "src/game/HealthBar.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/PlayerGrids.h"
#include "src/inventory/RarityColorManager.h"
#include "src/inventory/StartingLoadout.h"
#include "src/monsters/EnemyHealth.h"
#include "src/player/BulletPoolManager.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponUI.h"
#include "src/props/PracticeTarget.h"

namespace satchel {

namespace {

constexpr const char* kCanvasName = "PlayerCanvaAllCollect";
// Used for both the width and the height of a cell, so cells are square. Taking it from ItemGrid
// keeps the drawn cells in step with the grid's own measure.
constexpr float kTile = ItemGrid::tileSizeWidth;
constexpr Color kPanelColour = Color::FromBytes(18, 22, 30, 250);
constexpr Color kCellColour = Color::FromBytes(255, 255, 255, 26);
constexpr Color kButtonColour = Color::FromBytes(20, 24, 36, 185);
constexpr Color kFireColour = Color::FromBytes(150, 40, 34, 215);
constexpr Color kWords = Color::FromBytes(232, 234, 238);

/// The size of the canvas (or of any rectangle) the HUD is laid out in.
Vec2 SizeOf(Transform* canvas) {
    // The cast is unchecked, so the transform passed in must really be a RectTransform.
    return static_cast<RectTransform*>(canvas)->rect().size();
}

/// A rectangle with its pivot at its centre (as item grids need), by its bottom-left corner.
RectTransform* CentredBox(const char* name, Transform* parent, Vec2 corner, Vec2 size) {
    RectTransform* rect = UiBuilder::Box(name, parent, corner, size);
    rect->SetPivot({0.5f, 0.5f});
    // Moving the pivot changes which point the position refers to, so it is set again to the
    // centre: a corner of (50, 50) and a size of (200, 100) give (150, 100), and the box still
    // starts at its corner.
    rect->SetAnchoredPosition(corner + size * 0.5f);
    return rect;
}

/// A titled player grid with its bottom-left corner at `corner`.
ItemGrid* MakeGrid(const char* name, const char* title, Transform* panel, Vec2 corner,
                   PlayerGrid kind) {
    // The shape table decides columns, rows and accepted item type, so the drawn cells and the
    // ItemGrid fields below come from the same numbers.
    const PlayerGridShape& shape = PlayerGridShapeOf(kind);
    const int width = shape.width;
    const int height = shape.height;
    const GridType type = shape.type;
    Vec2 size{width * kTile, height * kTile};
    UiBuilder::Label("Title", panel, corner + Vec2(0, size.y + 8), {size.x, 48}, title, 34, kWords)
        ->SetAlignment(TextAnchor::MiddleLeft);
    RectTransform* rect = CentredBox(name, panel, corner, size);
    auto* frame = rect->gameObject()->AddComponent<Image>();
    frame->color = kCellColour;
    // Rows count from the top while boxes are placed from the bottom, so y is flipped: in a grid
    // three rows high, row 0 starts 3 - 1 - 0 = 2 tiles up. Each cell is inset by 3 and made 6
    // smaller, which leaves 6 units between neighbours.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            UiBuilder::Fill("Cell", rect, {x * kTile + 3, (height - 1 - y) * kTile + 3},
                            {kTile - 6, kTile - 6}, kCellColour);
    }
    auto* grid = rect->gameObject()->AddComponent<ItemGrid>();
    grid->gridSizeWidth = width;
    grid->gridSizeHeight = height;
    grid->allowedItemType = type;
    grid->itemTemplate = InventoryItemTemplate::Create();
    // The grid receives the address of the shared item database, the same one the starting loadout
    // uses, so that database has to outlive both.
    grid->itemDatabase = &GameContent::Items().database;
    // The tag depends on the type and not on the grid's name, so changing a shape's type to or
    // from Any also changes which grid carries it.
    if (type == GridType::Any) rect->gameObject()->tag = "PlayerInventoryGrid";
    return grid;
}

// The grids are plain pointers used while the HUD is being wired. The group is a Ref because the
// button handlers keep it after the build has returned.
struct Backpack {
    ItemGrid* weaponSlot;
    ItemGrid* chestRig;
    ItemGrid* pack;
    Ref<CanvasGroup> panel;
};

// The panel hides through its group rather than by deactivation, so its grids are live
// (and keep the weapon slot equipped) while it is closed.
void ShowPanel(const Ref<CanvasGroup>& panel, bool shown) {
    if (!panel) return;
    // All three settings change together. With alpha alone at 0, the unseen panel would still
    // catch presses over the movement pad and the fire button.
    panel->alpha = shown ? 1.0f : 0.0f;
    panel->interactable = shown;
    panel->blocksRaycasts = shown;
}

Backpack BuildBackpackPanel(Transform* canvas) {
    // Below the minimap and the backpack button, over the movement pad and the fire button.
    constexpr Vec2 kSize{1800, 620};
    Vec2 screen = SizeOf(canvas);
    // Centred across and 20 units up: on a canvas 1920 wide, x is (1920 - 1800) / 2 = 60. The
    // bottom-centre anchors set next keep it there if the canvas changes width.
    Image* face = UiBuilder::Fill("BackpackPanel", canvas, {(screen.x - kSize.x) * 0.5f, 20}, kSize,
                                  kPanelColour);
    face->rectTransform()->SetAnchorsKeepingPlace({0.5f, 0}, {0.5f, 0});
    face->raycastTarget = true;
    Transform* panel = face->transform();
    Ref<CanvasGroup> group = face->gameObject()->AddComponent<CanvasGroup>();
    ShowPanel(group, false);
    // The values fill the struct by position, so their order must match its fields. The first
    // three share a type, and the compiler would accept two of them swapped.
    Backpack backpack{
        MakeGrid("WeaponSlotGrid", "武器栏", panel, {50, 270}, PlayerGrid::WeaponSlot),
        MakeGrid("ChestRigGrid", "胸挂", panel, {50, 50}, PlayerGrid::ChestRig),
        MakeGrid("BackpackGrid", "背包", panel, {880, 70}, PlayerGrid::Backpack),
        group,
    };
    // Leaves 30 units to the panel's right edge (190 - 160) and 15 to its top (95 - 80).
    UiBuilder::SymbolButton("BackpackCloseButton", panel, {kSize.x - 190, kSize.y - 95}, {160, 80},
                            "×", "关闭", kButtonColour, [group] { ShowPanel(group, false); });
    return backpack;
}

void BuildHealthBar(Transform* canvas) {
    constexpr Vec2 kSize{440, 52};
    // The corner is measured from the bottom, so the bar's height is subtracted too: on a canvas
    // 1080 high, y is 1080 - 40 - 52 = 988, leaving 40 units above the bar.
    Image* bar = UiBuilder::Fill("HealthBar", canvas, {40, SizeOf(canvas).y - 40 - kSize.y}, kSize,
                                 Color::FromBytes(30, 12, 12, 220));
    bar->rectTransform()->SetAnchorsKeepingPlace({0, 1}, {0, 1});
    Image* fill =
        UiBuilder::Fill("Fill", bar->transform(), {0, 0}, kSize, Color::FromBytes(196, 52, 44));
    // Stretched anchors with no size delta make the fill cover the whole bar at first.
    fill->rectTransform()->SetAnchors({0, 0}, {1, 1});
    fill->rectTransform()->SetSizeDelta({0, 0});
    auto* health = bar->gameObject()->AddComponent<HealthBar>();
    health->fill = fill->rectTransform();
    health->label = UiBuilder::Label("Label", bar->transform(), {0, 0}, kSize, "", 32, kWords);
    health->label->SetAlignment(TextAnchor::MiddleCenter);
}

WeaponUI* BuildAmmoDisplay(Transform* canvas) {
    // Lines up with the fire button: both end 60 units from the right edge (420 - 360 and 300 -
    // 240). The button's top is at 60 + 240 = 300, so the text starts 16 units above it.
    Text* text = UiBuilder::Label("AmmoDisplay", canvas, {SizeOf(canvas).x - 420, 316}, {360, 64},
                                  "No Weapon", 44, kWords);
    text->rectTransform()->SetAnchorsKeepingPlace({1, 0}, {1, 0});
    text->SetAlignment(TextAnchor::MiddleRight);
    text->SetFontStyle(Text::FontStyle::Bold);
    auto* display = text->gameObject()->AddComponent<WeaponUI>();
    display->ammoText = text;
    return display;
}

// Prefers the player's camera as the mount, so that the weapon turns with the view, and falls back
// to the player itself. A holder already on that mount is reused, so repeated calls do not stack
// up holders.
Transform* WeaponHolderOf(PlayerController& player) {
    Transform* eye = player.transform()->Find("Main Camera");
    Transform* mount = eye ? eye : player.transform();
    if (Transform* existing = mount->Find("WeaponHolder")) return existing;
    GameObject* holder = GameObject::Create("WeaponHolder", mount);
    // Low on the right, turned a little inwards so the side of the weapon shows.
    holder->transform()->SetLocalPosition({0.13f, -0.12f, 0.42f});
    holder->transform()->SetLocalEulerAngles({0, -8, 0});
    return holder->transform();
}

// Recipe for one shot line, which narrows and fades from start to end. The player and the bullet
// pool each get a template made here, so their trails look alike.
Template ShotTrail() {
    return Template("BulletTrail", [](Transform* parent) {
        GameObject* object = GameObject::Create("BulletTrail", parent);
        auto* line = object->AddComponent<LineRenderer>();
        line->startWidth = 0.025f;
        line->endWidth = 0.008f;
        line->startColor = Color(1.0f, 0.92f, 0.55f, 0.95f);
        line->endColor = Color(1.0f, 0.7f, 0.3f, 0.35f);
        return object;
    });
}

Template Spark() {
    // Made once and kept for the whole run, so the sparks share one material instead of each
    // creating its own.
    static const auto glow = Material::Create(Color(1.0f, 0.8f, 0.4f), Shading::Unlit);
    return Template("Impact", [](Transform* parent) {
        MeshRenderer* spark =
            MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Impact", parent);
        spark->SetSharedMaterial(glow);
        spark->transform()->SetLocalScale({0.05f, 0.05f, 0.05f});
        return spark->gameObject();
    });
}

void WirePlayer(PlayerController& player, const Backpack& backpack, WeaponUI* display) {
    player.weaponHolder = WeaponHolderOf(player);
    player.weaponSlotGrid = backpack.weaponSlot;
    // The weapon slot is left out of this list because the player holds it in a field of its own.
    player.inventoryGrids = {backpack.pack, backpack.chestRig};
    player.weaponUI = display;
    player.bulletTrailTemplate = ShotTrail();
    // Clears just the minimap layer's bit from the default mask, so shots pass through objects on
    // that layer and still hit the rest of the default layers.
    player.shootingLayerMask =
        Layers::DefaultRaycastMask & ~(1u << MazeLevelTemplates::MinimapLayer);
}

void AddLoadout(Transform* canvas, const Backpack& backpack) {
    auto* loadout = GameObject::Create("StartingLoadout", canvas)->AddComponent<StartingLoadout>();
    loadout->itemTemplate = InventoryItemTemplate::Create();
    loadout->itemDatabase = &GameContent::Items().database;
    // Unlike the player's inventory list, this one includes the weapon slot, so the loadout can
    // reach all three grids.
    loadout->grids = {backpack.weaponSlot, backpack.chestRig, backpack.pack};
    loadout->entries = GameContent::Loadout();
}

}  // namespace

void BuildExpedition01Hud() {
    // The search includes inactive objects, as does the one for the player, so the HUD can be
    // built while either is switched off. If one is missing, an error is logged and nothing is
    // built.
    GameObject* canvas = GameObject::FindIncludingInactive(kCanvasName);
    PlayerController* player = FindObjectOfType<PlayerController>(true);
    if (!canvas || !player) {
        Log::Error("[Expedition01] 没有找到玩家或玩家界面，无法搭建背包界面！");
        return;
    }
    // The panel's name is the sign that the HUD exists and must match the one used in
    // BuildBackpackPanel. Returning here also keeps a second starting loadout from being created.
    if (canvas->transform()->Find("BackpackPanel")) return;  // built on an earlier visit
    Transform* root = canvas->transform();
    auto* colours = GameObject::Create("RarityColors", root)->AddComponent<RarityColorManager>();
    colours->rarityColors = GameContent::Items().rarityColors;
    BuildHealthBar(root);
    WeaponUI* display = BuildAmmoDisplay(root);
    // The fire button's handler outlives this function, so it holds a Ref and tests it before
    // firing.
    Ref<PlayerController> shooter = player;
    Vec2 screen = SizeOf(root);
    Button* fire = UiBuilder::SymbolButton("FireButton", root, {screen.x - 300, 60}, {240, 240},
                                           "◎", "开火", kFireColour, [shooter] {
                                               if (shooter) shooter->FireWeapon();
                                           });
    // Pinned to the bottom-right corner, so the button keeps its distance from those edges when
    // the canvas changes size.
    static_cast<RectTransform*>(fire->transform())->SetAnchorsKeepingPlace({1, 0}, {1, 0});
    Backpack backpack = BuildBackpackPanel(root);
    Ref<CanvasGroup> panel = backpack.panel;
    // Opens the panel when its alpha is 0 and closes it otherwise. The exact comparison works
    // because ShowPanel writes only 0 or 1; a value between them would count as open. With an
    // empty Ref, ShowPanel returns at once.
    Button* open = UiBuilder::SymbolButton(
        "BackpackButton", root, {40, screen.y - 230}, {200, 120}, "▤", "背包", kButtonColour,
        [panel] { ShowPanel(panel, panel && panel->alpha == 0.0f); });
    static_cast<RectTransform*>(open->transform())->SetAnchorsKeepingPlace({0, 1}, {0, 1});
    AddLoadout(root, backpack);
    WirePlayer(*player, backpack, display);
}

// Sets up the pool that supplies trails and impact sparks, then one target made of a cube and a
// sphere. The target gets no position here; PracticeTarget is handed the maze instead.
void BuildExpedition01WeaponRange(BaseMazeGenerator* maze) {
    auto* pool = GameObject::Create("BulletPool")->AddComponent<BulletPoolManager>();
    pool->trailTemplate = ShotTrail();
    pool->impactTemplate = Spark();

    static const auto cloth = Material::Create(Color::FromBytes(200, 60, 48));
    static const auto straw = Material::Create(Color::FromBytes(222, 196, 120));
    GameObject* target = GameObject::Create("PracticeTarget");
    target->tag = "Enemy";
    // One box on the root stands for both shapes, so a hit on the body or the head reaches the
    // object that carries EnemyHealth.
    target->AddComponent<BoxCollider>()->SetSize({0.5f, 1.0f, 0.3f});
    MeshRenderer* body =
        MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Body", target->transform());
    body->SetSharedMaterial(cloth);
    body->transform()->SetLocalPosition({0, -0.15f, 0});
    body->transform()->SetLocalScale({0.42f, 0.7f, 0.24f});
    MeshRenderer* head =
        MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Head", target->transform());
    head->SetSharedMaterial(straw);
    // The head rests on the body: the cube's top is at -0.15 + 0.35 = 0.2, and the sphere's lowest
    // point at 0.34 - 0.14 = 0.2. Moving or resizing one means adjusting the other.
    head->transform()->SetLocalPosition({0, 0.34f, 0});
    head->transform()->SetLocalScale({0.28f, 0.28f, 0.28f});
    target->AddComponent<EnemyHealth>()->deadbodyChestTemplate = MazeLevelTemplates::Body();
    target->AddComponent<PracticeTarget>()->maze = maze;
}

}  // namespace satchel
