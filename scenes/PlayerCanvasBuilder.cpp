/*
 * Builds the persistent player canvas from nested boxes and returns pointers to what other
 * builders need. BuildPlayerCanvas creates the canvas and passes its PlayerCanvas and
 * PlayerCanvasParts to the section builders, which fill them in as they create widgets. Later
 * siblings draw over earlier ones, so the order is health bar, controls, backpack panel, chest
 * window area and finally the tooltip layer. Positions inside a box count up from its bottom-left
 * corner, while boxes hung on a screen corner use signed offsets from it.
 */
#include "scenes/PlayerCanvasBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/GameContent.h"
#include "src/game/HealthBar.h"
#include "src/game/PanelStack.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/WidgetKit.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/PlayerGrids.h"
#include "src/inventory/RarityColorManager.h"
#include "src/player/WeaponUI.h"

namespace satchel {

namespace {

using WidgetKit::At;
using WidgetKit::kBottomLeft;
using WidgetKit::kBottomRight;
using WidgetKit::kTopLeft;
using WidgetKit::kTopRight;

constexpr float kTile = ItemGrid::tileSizeWidth;
constexpr float kMargin = UiTheme::screenMargin;
constexpr Vec2 kHealthBarSize{440, 56};

// ---- the backpack panel ----

// The panel stands at the left edge, the full height of the screen, so that the chest window
// fits beside it: the weapon slot and the chest rig above the backpack grid.
constexpr float kPanelInset = 14.0f;
constexpr float kPanelPadding = 24.0f;
constexpr float kSectionTitle = 44.0f;
constexpr float kSectionGap = 8.0f;
// The dark well shows between the cells as thin grid lines.
constexpr float kCellInset = 3.0f;
constexpr float kPackColumns = PlayerGridShapeOf(PlayerGrid::Backpack).width;
// Wide enough for the backpack's columns with 24 on either side, and 1080 - 2 * 14 = 1052 high.
// The three stacked sections have to fit in that height, so check it when adding rows.
constexpr Vec2 kPanelSize{kPackColumns * kTile + 2 * kPanelPadding, 1080.0f - 2 * kPanelInset};

/// A rectangle with its pivot at its centre (as item grids need), by its bottom-left corner.
RectTransform* CentredBox(const char* name, Transform* parent, Vec2 corner, Vec2 size) {
    RectTransform* rect = WidgetKit::Box(name, parent, At(corner, size));
    // Moving the pivot changes which point the anchored position refers to, so the position is set
    // again: corner (24, 100) with size (200, 60) becomes (124, 130), and the box stays where it
    // was asked for.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(corner + size * 0.5f);
    return rect;
}

/// A grid of width × height cells with its title above; `top` is the title's upper edge.
/// Returns the grid; `top` moves below it.
ItemGrid* Section(const char* name, const char* title, Transform* panel, float& top,
                  PlayerGrid kind) {
    const PlayerGridShape& shape = PlayerGridShapeOf(kind);
    const int width = shape.width;
    const int height = shape.height;
    Vec2 size{width * kTile, height * kTile};
    // `top` is lowered by an element's height before the element is placed, because At takes the
    // bottom edge. A section of h rows uses 44 + h * kTile + 8 in all, and the next one starts
    // from what is left.
    top -= kSectionTitle;
    WidgetKit::Label("Title", panel, At({kPanelPadding, top}, {size.x, kSectionTitle}), title,
                     UiTheme::heading);
    top -= size.y;
    RectTransform* rect = CentredBox(name, panel, {kPanelPadding, top}, size);
    rect->gameObject()->AddComponent<Image>()->color = UiTheme::cellWell;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            WidgetKit::Fill("Cell", rect,
                            At({x * kTile + kCellInset, (height - 1 - y) * kTile + kCellInset},
                               {kTile - 2 * kCellInset, kTile - 2 * kCellInset}),
                            UiTheme::cell);
    }
    top -= kSectionGap;
    auto* grid = rect->gameObject()->AddComponent<ItemGrid>();
    grid->gridSizeWidth = width;
    grid->gridSizeHeight = height;
    grid->allowedItemType = shape.type;
    grid->itemTemplate = InventoryItemTemplate::Create();
    grid->itemDatabase = &GameContent::Items().database;
    // Only a grid that takes any item gets the tag; one limited to a type stays untagged, so a
    // search by this tag passes it over.
    if (shape.type == GridType::Any) rect->gameObject()->tag = "PlayerInventoryGrid";
    return grid;
}

void BuildBackpackPanel(Transform* parent, PlayerCanvas& handles, PlayerCanvasParts& parts) {
    Transform* panel = WidgetKit::Panel("Down_PackageCanvasMenu", parent,
                                        {kTopLeft, {kPanelInset, -kPanelInset}, kPanelSize})
                           ->transform();
    float top = kPanelSize.y - kPanelPadding * 0.5f;
    parts.weaponSlot = Section("WeaponSlotGrid", "武器栏", panel, top, PlayerGrid::WeaponSlot);
    parts.chestRig = Section("ChestRigGrid", "胸挂", panel, top, PlayerGrid::ChestRig);
    // Section has already stepped past the gap below the rig, so adding it back gives the rig
    // grid's bottom edge. It has to be read here, before the backpack section moves `top` again.
    const float rigBottom = top + kSectionGap;
    parts.pack = Section("BackpackGrid", "背包", panel, top, PlayerGrid::Backpack);

    constexpr Vec2 kCloseSize{200, 110};
    RectTransform* close = WidgetKit::Box(
        "ClosePackage", panel, {kTopRight, {-kPanelPadding, -kPanelPadding}, kCloseSize});
    handles.backpackCloseButton = WidgetKit::IconButton(
        "BackpackCloseButton", close, At({}, kCloseSize), "×", "关闭", UiTheme::panelButton);
    handles.backpackClose = close->gameObject();

    // Beside the weapon slot and the rig, below the close button: room for what the backpack
    // shows about itself (its value, a sell zone).
    float sideLeft =
        kPanelPadding + PlayerGridShapeOf(PlayerGrid::WeaponSlot).width * kTile + UiTheme::spacing;
    // The area's upper edge is 1052 - 24 - 110 = 918, less the gap. Its left edge follows the
    // weapon slot's width alone, so the rig must be no wider than that slot to stay clear of it.
    float sideTop = kPanelSize.y - kPanelPadding - kCloseSize.y - UiTheme::gap;
    handles.backpackSideArea = WidgetKit::Box(
        "BackpackSideArea", panel,
        At({sideLeft, rigBottom}, {kPanelSize.x - kPanelPadding - sideLeft, sideTop - rigBottom}));
    handles.backpackPanel = panel->gameObject();
}

// ---- the controls of the maps ----

constexpr float kKey = 150.0f;
constexpr float kKeyGap = 12.0f;

// A cross of steps with the two turns above it, in the bottom-left corner.
void BuildPad(Transform* controls, PlayerCanvas& handles) {
    // One step is 150 + 12 = 162. Forward spans 210.6 to 360.6 and the turns start at 372.6, which
    // leaves the same 12 between them; left and right sit at 105.3, halfway between back and
    // forward. The pad's height of 492.6 ends at the top of the turns.
    const float step = kKey + kKeyGap;
    Transform* pad = WidgetKit::Box(
        "Pad", controls, {kBottomLeft, {kMargin, kMargin}, {3 * step, 2.3f * step + kKey * 0.8f}});
    const ButtonStyle& look = UiTheme::controlButton;
    auto key = [&](const char* name, Vec2 corner, float height, const char* symbol,
                   const char* caption) {
        return WidgetKit::IconButton(name, pad, At(corner, {kKey, height}), symbol, caption, look);
    };
    handles.stepForward = key("StepForward", {step, step * 1.3f}, kKey, "↑", "前进");
    handles.stepBack = key("StepBack", {step, 0}, kKey, "↓", "后退");
    handles.stepLeft = key("StepLeft", {0, step * 0.65f}, kKey, "←", "左移");
    handles.stepRight = key("StepRight", {2 * step, step * 0.65f}, kKey, "→", "右移");
    handles.turnLeft = key("TurnLeft", {0, step * 2.3f}, kKey * 0.8f, "↺", "左转");
    handles.turnRight = key("TurnRight", {2 * step, step * 2.3f}, kKey * 0.8f, "↻", "右转");
}

// Fire, reload and use in the bottom-right corner, the ammunition count above fire.
void BuildActions(Transform* controls, PlayerCanvas& handles, PlayerCanvasParts& parts) {
    constexpr float kFire = 240.0f;
    constexpr float kSmall = 150.0f;
    constexpr float kAmmoHeight = 64.0f;
    constexpr Vec2 kSize{kSmall + UiTheme::spacing + kFire, kFire + UiTheme::gap + kAmmoHeight};
    RectTransform* actions =
        WidgetKit::Box("CombatControls", controls, {kBottomRight, {-kMargin, kMargin}, kSize});
    // One group over fire, reload, use and the ammunition text, so a change to it reaches all
    // four.
    handles.combatGroup = actions->gameObject()->AddComponent<CanvasGroup>();
    const float fireLeft = kSize.x - kFire;
    handles.fireButton = WidgetKit::IconButton(
        "FireButton", actions, At({fireLeft, 0}, {kFire, kFire}), "◎", "开火", UiTheme::fireButton);
    handles.reloadButton = WidgetKit::IconButton(
        "ReloadButton", actions, At({0, 0}, {kSmall, kSmall}), "⇅", "换弹", UiTheme::controlButton);
    handles.useButton = WidgetKit::IconButton("UseButton", actions,
                                              At({0, kSmall + UiTheme::gap}, {kSmall, kSmall}), "☞",
                                              "使用", UiTheme::useButton);
    // The label starts 120 left of the fire button and is 360 wide, so its right edge meets the
    // button's; longer text grows to the left.
    Text* ammo =
        WidgetKit::Label("AmmoDisplay", actions,
                         At({fireLeft - 120, kFire + UiTheme::gap}, {kFire + 120, kAmmoHeight}),
                         "No Weapon", UiTheme::number, TextAnchor::MiddleRight);
    parts.ammoDisplay = ammo->gameObject()->AddComponent<WeaponUI>();
    parts.ammoDisplay->ammoText = ammo;
    handles.ammoText = ammo;
}

void BuildControls(Transform* parent, PlayerCanvas& handles, PlayerCanvasParts& parts) {
    Transform* controls = WidgetKit::Stretch("Down_MoveButtonInterface", parent);
    handles.backpackButton = WidgetKit::IconButton(
        "BackpackButton", controls,
        {kTopLeft, {kMargin, -(kMargin + kHealthBarSize.y + UiTheme::gap)}, {190, 130}}, "▤",
        "背包", UiTheme::controlButton);
    BuildPad(controls, handles);
    BuildActions(controls, handles, parts);
    // This handle covers the backpack button, the pad and the combat controls together. The health
    // bar is a sibling, so it stays when this object is hidden.
    handles.moveInterface = controls->gameObject();
}

// ---- always on screen ----

void BuildHealthBar(Transform* parent, PlayerCanvas& handles) {
    constexpr Vec2 kSize = kHealthBarSize;
    Image* bar = WidgetKit::Fill("HealthBar", parent, {kTopLeft, {kMargin, -kMargin}, kSize},
                                 UiTheme::healthTrack);
    Image* fill = WidgetKit::Fill("Fill", bar->transform(), At({}, kSize), UiTheme::health);
    fill->rectTransform()->SetAnchors({0, 0}, {1, 1});
    fill->rectTransform()->SetSizeDelta({0, 0});
    WidgetKit::Rim(bar->transform(), kSize, 2.0f, UiTheme::buttonRim);
    auto* health = bar->gameObject()->AddComponent<HealthBar>();
    health->fill = fill->rectTransform();
    health->label = WidgetKit::Label("Label", bar->transform(), At({}, kSize), "", UiTheme::label,
                                     TextAnchor::MiddleCenter);
    handles.healthBar = health;
}

void AddRarityColours(Transform* root) {
    auto* colours = GameObject::Create("RarityColors", root)->AddComponent<RarityColorManager>();
    colours->rarityColors = GameContent::Items().rarityColors;
}

}  // namespace

// The returned parts are complete: BuildActions sets the ammunition display and BuildBackpackPanel
// the three grids. Each call creates a new canvas that outlives scene loads, so the caller must
// make sure none exists yet.
PlayerCanvasParts BuildPlayerCanvas() {
    Canvas* canvas = Canvas::Create("PlayerCanvaAllCollect", 10);
    canvas->fitsSafeArea = true;
    canvas->minimumWidth = UiTheme::layoutWidth;
    DontDestroyOnLoad(canvas->gameObject());
    GameObject* root = canvas->gameObject();
    auto* handles = root->AddComponent<PlayerCanvas>();
    handles->group = root->AddComponent<CanvasGroup>();
    handles->panels = root->AddComponent<PanelStack>();
    AddRarityColours(canvas->transform());
    PlayerCanvasParts parts;
    parts.canvas = handles;

    Transform* package = WidgetKit::Stretch("Package_my", canvas->transform());
    Transform* screen = WidgetKit::Stretch("NoCamera", package);
    BuildHealthBar(screen, *handles);
    BuildControls(screen, *handles, parts);
    // Panels come after the controls, so they draw over them and take the pointer first.
    BuildBackpackPanel(screen, *handles, parts);
    handles->chestWindowArea = WidgetKit::Stretch("ChestWindowArea", screen);
    // The handle is stored as a plain Transform, but Stretch returns a RectTransform, so the cast
    // holds. The left offset clears the backpack panel and the spacing beside it; the negative
    // maximum pulls the top and right edges in by 14.
    auto* chestArea = static_cast<RectTransform*>(handles->chestWindowArea.get());
    chestArea->SetOffsetMin({kPanelInset + kPanelSize.x + UiTheme::spacing, kPanelInset});
    chestArea->SetOffsetMax({-kPanelInset, -kPanelInset});
    handles->tooltipLayer = WidgetKit::Stretch("TooltipLayer", canvas->transform());
    return parts;
}

// This is 14 plus the panel's width, with no spacing included; a neighbour adds its own gap, as
// the chest window area does.
float BackpackPanelRightEdge() {
    return kPanelInset + kPanelSize.x;
}

}  // namespace satchel
