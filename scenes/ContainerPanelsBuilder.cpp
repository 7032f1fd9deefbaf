/*
 * Builds two interfaces on the player canvas: the chest window at the bottom of its area beside
 * the backpack, and the safe box keypad in a dim layer under the tooltips. Each has a manager on
 * an object of its own under the canvas root, apart from the panel it controls, so hiding the
 * panel leaves the manager active. The builders make the widgets first and then give the manager
 * pointers to them and to the canvas's shared panel stack.
 */
#include "scenes/ContainerPanelsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PlayerCanvasBuilder.h"
#include "src/containers/ChestItemTemplate.h"
#include "src/containers/GridCellBackdrop.h"
#include "src/containers/PlayerChestUIManager.h"
#include "src/containers/SafeBoxPasswordManager.h"
#include "src/content/GameContent.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/WidgetKit.h"
#include "src/inventory/GridInteract.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

namespace {

using WidgetKit::At;
using WidgetKit::kCentre;
using WidgetKit::kTopLeft;
using WidgetKit::kTopRight;
using WidgetKit::Spot;

constexpr float kTile = ItemGrid::tileSizeWidth;
constexpr float kPad = UiTheme::padding;
constexpr float kGap = UiTheme::gap;

// ---- the chest window ----

// Room for the largest chest, five columns by three rows; a header above, a hint below.
constexpr Vec2 kGridRoom{5 * kTile, 3 * kTile};
constexpr float kHeader = 90.0f;
constexpr float kHint = 44.0f;
// Added up from the bottom: padding, hint, gap, grid room, header. The header's height already
// contains its own gaps, so no padding is added at the top.
constexpr Vec2 kWindowSize{kGridRoom.x + 2 * kPad, kPad + kHint + kGap + kGridRoom.y + kHeader};
constexpr Vec2 kCloseSize{160, kHeader - 2 * kGap};

// The chest's grid, centred in its room; the window sizes it to each chest it shows, and the
// cells under it follow.
ItemGrid* BuildChestGrid(Transform* panel) {
    // The room keeps the size of the largest chest and stays put; the grid inside is anchored to
    // its centre, so a smaller chest sits in the middle.
    RectTransform* room =
        WidgetKit::Box("GridRoom", panel, At({kPad, kPad + kHint + kGap}, kGridRoom));
    RectTransform* rect =
        WidgetKit::Box("ChestContentsGrid", room, {kCentre, {}, {4 * kTile, 2 * kTile}});
    rect->gameObject()->AddComponent<Image>()->color = UiTheme::cellWell;
    RectTransform* cells = WidgetKit::Stretch("Cells", rect);
    auto* grid = rect->gameObject()->AddComponent<ItemGrid>();
    grid->itemTemplate = ChestItemTemplate::Create();
    grid->itemDatabase = &GameContent::Items().database;
    auto* backdrop = cells->gameObject()->AddComponent<GridCellBackdrop>();
    backdrop->grid = grid;
    backdrop->cellColor = UiTheme::cell;
    rect->gameObject()->AddComponent<GridInteract>()->playerSide = false;
    return grid;
}

void BuildHeader(Transform* panel, PlayerChestUIManager& window) {
    Vec2 size{kWindowSize.x - 2 * kPad - kCloseSize.x - kGap, kHeader - 2 * kGap};
    RectTransform* header =
        WidgetKit::Box("ChestNameHeader", panel, {kTopLeft, {kPad, -kGap}, size});
    window.chestNameEmptyFather = header->gameObject();
    window.chestNameText = WidgetKit::Title("ChestName", header, At({}, size), "");
    // Made with an empty callback: a press does nothing until a handler is attached through
    // window.closeButton. The keypad's buttons are made the same way.
    window.closeButton =
        WidgetKit::TextButton("ChestCloseButton", panel, {kTopRight, {-kPad, -kGap}, kCloseSize},
                              "关闭", UiTheme::panelButton, {});
}

// The window stands at the bottom of the room beside the backpack, under the minimap.
PlayerChestUIManager* BuildChestWindow(Transform* root, const PlayerCanvas& canvas) {
    auto* window =
        GameObject::Create("PlayerChestUIManager", root)->AddComponent<PlayerChestUIManager>();
    // Anchored to the lower middle of its area, so it keeps to that edge when the area's height
    // changes.
    Transform* panel = WidgetKit::Panel("ChestInterfacePanel", canvas.chestWindowArea.get(),
                                        {{0.5f, 0.0f}, {}, kWindowSize})
                           ->transform();
    BuildHeader(panel, *window);
    WidgetKit::Label("Hint", panel, At({kPad, kPad}, {kGridRoom.x, kHint}),
                     "识别完的物品可拖进背包，双击直接放入", UiTheme::caption,
                     TextAnchor::MiddleCenter);
    window->chestContentsGrid = BuildChestGrid(panel);
    window->chestInterfacePanel = panel->gameObject();
    window->playerPackagePanel = canvas.backpackPanel;
    window->panelStack = canvas.panels;
    window->itemTemplate = ChestItemTemplate::Create();
    return window;
}

// ---- the keypad ----

constexpr Vec2 kKey{150, 104};
constexpr float kDisplay = 100.0f;
constexpr float kBack = 92.0f;
// From the bottom: padding, back button, gap, four rows of keys with three gaps between them, gap,
// display, gap, title, padding. Key and BuildKeypad repeat parts of this sum when they place
// things, so a change of the layout has to be made in all three places.
constexpr Vec2 kKeypadSize{3 * kKey.x + 2 * kGap + 2 * kPad, kPad + kBack + kGap + 4 * kKey.y +
                                                                 3 * kGap + kGap + kDisplay + kGap +
                                                                 UiTheme::titleRow + kPad};
constexpr TextStyle kKeyWords{UiTheme::title.size, UiTheme::words, true};
constexpr TextStyle kSlots{64.0f, UiTheme::words, true};

// The keys in rows from the top: 1 2 3, 4 5 6, 7 8 9, then delete, 0 and confirm.
Button* Key(const char* name, Transform* panel, int column, int row, const char* words,
            const ButtonStyle& style = UiTheme::panelButton) {
    // Rows count from the top but corners from the bottom, hence 3 - row: row 3 sits one gap above
    // the back button, and row 0 lies three key heights, 312, and three gaps higher.
    Vec2 corner{kPad + column * (kKey.x + kGap), kPad + kBack + kGap + (3 - row) * (kKey.y + kGap)};
    return WidgetKit::TextButton(name, panel, At(corner, kKey), words, style, {}, kKeyWords.size);
}

void BuildKeys(Transform* panel, SafeBoxPasswordManager& keypad) {
    static const char* const kNames[10] = {
        "KeypadDigit0", "KeypadDigit1", "KeypadDigit2", "KeypadDigit3", "KeypadDigit4",
        "KeypadDigit5", "KeypadDigit6", "KeypadDigit7", "KeypadDigit8", "KeypadDigit9"};
    static const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The array is indexed by the digit itself, not by the place on the pad. Digit 7 gives column
    // 0 and row 2, digit 5 column 1 and row 1; 0 does not fit the formula and is put by hand
    // between delete and confirm.
    for (int digit = 1; digit <= 9; ++digit)
        keypad.numberButtons[digit] =
            Key(kNames[digit], panel, (digit - 1) % 3, (digit - 1) / 3, kDigits[digit]);
    keypad.deleteButton = Key("KeypadDelete", panel, 0, 3, "删除");
    keypad.numberButtons[0] = Key(kNames[0], panel, 1, 3, kDigits[0]);
    keypad.confirmButton = Key("KeypadConfirm", panel, 2, 3, "确认", UiTheme::primaryButton);
    keypad.backButton = WidgetKit::TextButton("KeypadBack", panel,
                                              At({kPad, kPad}, {kKeypadSize.x - 2 * kPad, kBack}),
                                              "返回", UiTheme::panelButton, {});
}

// A dim layer over the whole interface holds the keypad, so nothing under it is pressed.
SafeBoxPasswordManager* BuildKeypad(Transform* root, const PlayerCanvas& canvas) {
    auto* keypad =
        GameObject::Create("SafeBoxPasswordManager", root)->AddComponent<SafeBoxPasswordManager>();
    RectTransform* menu = WidgetKit::Stretch("PasswordMenu", root);
    // A new child goes to the end, after the tooltips. Taking the tooltip layer's index puts the
    // menu just before it, so tooltips can still show over the keypad.
    menu->SetSiblingIndex(canvas.tooltipLayer->GetSiblingIndex());
    auto* dim = menu->gameObject()->AddComponent<Image>();
    dim->color = Color(0, 0, 0, 0.6f);
    Transform* panel =
        WidgetKit::Panel("PasswordInputPanel", menu, {kCentre, {}, kKeypadSize})->transform();
    WidgetKit::Title("Title", panel,
                     {kTopLeft, {kPad, -kPad}, {kKeypadSize.x - 2 * kPad, UiTheme::titleRow}},
                     "输入保险箱密码");
    Spot display{
        kTopLeft, {kPad, -(kPad + UiTheme::titleRow + kGap)}, {kKeypadSize.x - 2 * kPad, kDisplay}};
    WidgetKit::Fill("DisplayWell", panel, display, UiTheme::cellWell);
    keypad->passwordDisplayText =
        WidgetKit::Label("PasswordDisplay", panel, display, "", kSlots, TextAnchor::MiddleCenter);
    BuildKeys(panel, *keypad);
    keypad->passwordInputPanel = panel->gameObject();
    keypad->CanvaspasswordMenu = menu->gameObject();
    keypad->panelStack = canvas.panels;
    keypad->normalColor = UiTheme::words;
    // Hides the dim layer along with the panel; left active, it would cover the interface from the
    // start.
    menu->gameObject()->SetActive(false);
    return keypad;
}

}  // namespace

ContainerPanels BuildContainerPanels(const PlayerCanvasParts& parts) {
    Transform* root = parts.canvas->transform();
    // Braced initialisers are evaluated from left to right and have to match the member order of
    // ContainerPanels, window first.
    return {BuildChestWindow(root, *parts.canvas), BuildKeypad(root, *parts.canvas)};
}

}  // namespace satchel
