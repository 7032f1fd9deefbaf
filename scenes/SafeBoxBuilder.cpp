/*
 * Lays out the safe box panel and hands its parts to a `HomeSafeBoxManager`. Coordinates run from
 * the panel's lower left corner: the grid at the bottom, the page buttons above it, the title on
 * top. There is a single grid for all pages, so a page button stands for contents and not for a
 * widget of its own. The manager is returned to the caller with its panel, buttons and grid
 * already linked.
 */
#include "scenes/SafeBoxBuilder.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PauseMenuBuilder.h"
#include "src/containers/HomeSafeBoxManager.h"
#include "src/content/GameContent.h"
#include "src/game/StackedPanel.h"
#include "src/game/WidgetKit.h"
#include "src/inventory/GridInteract.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

namespace {

using WidgetKit::At;

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr float kTile = ItemGrid::tileSizeWidth;
constexpr float kCellInset = 3.0f;
constexpr Vec2 kGridSize{kColumns * kTile, kRows* kTile};
constexpr Vec2 kPageButton{164, 80};  // four fit left of the pause button

// Makes the well, its painted cells and the item grid on one object. The cells are mere
// decoration; `ItemGrid` gets its column and row counts from the same constants, which keeps the
// picture and the logic in step.
ItemGrid* BuildGrid(Transform* panel, Vec2 corner) {
    RectTransform* rect = WidgetKit::Box("SafeBoxGrid", panel, At(corner, kGridSize));
    // Item grids measure from their centre.
    rect->SetPivot({0.5f, 0.5f});
    // With the pivot in the centre, the position names the centre too. Adding half the size, 3 by
    // 2 tiles, keeps the lower left corner at `corner`.
    rect->SetAnchoredPosition(corner + kGridSize * 0.5f);
    rect->gameObject()->AddComponent<Image>()->color = UiTheme::cellWell;
    for (int y = 0; y < kRows; ++y) {
        // Each cell is inset by 3 on every side, which leaves a gap of 6 between neighbours: cell
        // 0 ends at `kTile - 3` and cell 1 starts at `kTile + 3`.
        for (int x = 0; x < kColumns; ++x)
            WidgetKit::Fill("Cell", rect,
                            At({x * kTile + kCellInset, y * kTile + kCellInset},
                               {kTile - 2 * kCellInset, kTile - 2 * kCellInset}),
                            UiTheme::cell);
    }
    auto* grid = rect->gameObject()->AddComponent<ItemGrid>();
    grid->gridSizeWidth = kColumns;
    grid->gridSizeHeight = kRows;
    grid->isSafeBoxGrid = true;
    grid->itemTemplate = InventoryItemTemplate::Create();
    grid->itemDatabase = &GameContent::Items().database;
    rect->gameObject()->AddComponent<GridInteract>()->playerSide = false;
    return grid;
}

}  // namespace

HomeSafeBoxManager* BuildSafeBox(RectTransform* area) {
    // The height adds up from the bottom as padding, grid, gap, page buttons, padding, title row,
    // padding. A new row must be added here as well as placed below.
    const Vec2 size{
        kGridSize.x + 2 * UiTheme::padding,
        kGridSize.y + 3 * UiTheme::padding + UiTheme::titleRow + kPageButton.y + UiTheme::gap};
    Image* panel = WidgetKit::Panel("SafeBoxPanel", area, {WidgetKit::kTopLeft, {0, 0}, size});
    Transform* face = panel->transform();
    WidgetKit::Title("Title", face,
                     At({UiTheme::padding, size.y - UiTheme::padding - UiTheme::titleRow},
                        {500, UiTheme::titleRow}),
                     "基地保险箱");
    // The manager goes on `area`, outside the panel it is given, so hiding the panel leaves the
    // manager's object active.
    auto* safe = area->gameObject()->AddComponent<HomeSafeBoxManager>();
    safe->safeBoxPanel = panel->gameObject();
    safe->selectedPageColor = UiTheme::accent;
    safe->defaultPageColor = UiTheme::panelButton.normal;
    safe->closeButton =
        WidgetKit::TextButton("SafeBoxCloseButton", face,
                              // Left of the pause button, which has the screen's top-right corner.
                              {WidgetKit::kTopRight,
                               {-(kPauseButtonSize.x + UiTheme::spacing), -UiTheme::padding},
                               {200, UiTheme::titleRow}},
                              "关闭", UiTheme::panelButton);
    const float buttonsBottom = UiTheme::padding + kGridSize.y + UiTheme::gap;
    // Buttons are pushed in page order, so the index in `pageButtons` is the page number counted
    // from 0, while names and captions count from 1. Page 2 is captioned 3 and starts two button
    // widths and two gaps right of the padding.
    for (int page = 0; page < HomeSafeBoxManager::totalPages; ++page) {
        const float x = UiTheme::padding + page * (kPageButton.x + UiTheme::gap);
        safe->pageButtons.push_back(WidgetKit::TextButton(
            Format("SafeBoxPage{0}", page + 1).c_str(), face, At({x, buttonsBottom}, kPageButton),
            Format("第 {0} 页", page + 1).c_str(), UiTheme::panelButton));
    }
    safe->safeBoxGrid = BuildGrid(face, {UiTheme::padding, UiTheme::padding});
    // Escape closes the box the way its button does: the page is saved first.
    Ref<HomeSafeBoxManager> box(safe);
    // The callback holds a `Ref` and tests it on each call, so it does nothing once the reference
    // is empty.
    StackedPanel::Attach(*panel->gameObject(), [box] {
        if (box) box->CloseSafeBox();
    });
    return safe;
}

}  // namespace satchel
