/*
 * Checks the cell bookkeeping of an item grid: placing, swapping, picking up, clearing, resizing
 * and mapping screen points to cells. PlaceItem comes in two forms, a direct one and one for drops
 * that also takes a reference through which a covered item is handed back. An item remembers its
 * grid and its first cell even after being picked up, and a swap relies on that memory to decide
 * whether the covered item could go there. Cells are 145 units wide, columns count from the left
 * and rows from the top, while local positions are measured from the grid's centre with y upwards.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/src/inventory/GridFixture.h"

namespace satchel {
namespace {

using ItemGridTest = GridFixture;

TEST_F(ItemGridTest, StartsEmptyAtItsSizeWithARectangleOfWholeCells) {
    EXPECT_EQ(grid->rectTransform->sizeDelta(), Vec2(435, 435));
    EXPECT_EQ(grid->parentCanvas.get(), canvas);
    EXPECT_TRUE(grid->CheckAvailableSpace(0, 0, 3, 3));
}

// Columns 1 and 2 span 145 to 435, so their middle is 290, which is 72.5 right of the grid's
// centre at 217.5; the expected x is the whole number 72. Row 2 lies one cell below the centre
// row, hence y = -145.
TEST_F(ItemGridTest, DirectPlacementAdoptsTheItemAndCentresItOnItsCells) {
    InventoryItem* bar = PlaceNew("Bar", 2, 1, 1, 2);
    EXPECT_EQ(bar->transform()->parent(), grid->transform());
    EXPECT_EQ(bar->parentGrid.get(), grid);
    EXPECT_EQ(bar->transform()->localPosition(), Vec3(72, -145, 0));
    EXPECT_EQ(grid->GetItem(2, 2), bar);
    EXPECT_EQ(events, (std::vector<std::string>{"placed Bar in Grid"}));
}

// The item's own cells do not count as an overlap, so the reference is reset to null although it
// went in pointing at the bar itself. No removal is raised either.
TEST_F(ItemGridTest, DroppingOnItsOwnCellChangesNothingButRaisesPlacedOnce) {
    InventoryItem* bar = PlaceNew("Bar", 2, 1, 0, 0);
    events.clear();
    InventoryItem* overlap = bar;
    EXPECT_TRUE(grid->PlaceItem(*bar, 0, 0, overlap));
    EXPECT_EQ(overlap, nullptr);
    EXPECT_EQ(grid->GetItem(1, 0), bar);
    EXPECT_EQ(events, (std::vector<std::string>{"placed Bar in Grid"}));
    EXPECT_TRUE(Log::Contains("你这样故意拿起物品又放下相同的位置是什么意思？", LogLevel::Error));
}

// The swap is accepted because the covered 1 × 1 coin would fit at the place the bar remembers,
// cell (0, 0) of the pocket. The coin leaves its cell before the bar is written, which gives the
// order of the two events.
TEST_F(ItemGridTest, SwapLeavesTheCoveredItemInNoCellForTheCallerToPlace) {
    ItemGrid* pocket = MakeGrid("Pocket", 1, 1);
    runner.Step();
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 2, 2);
    InventoryItem* bar = MakeItem("Bar", 2, 1);
    pocket->PlaceItem(*bar, 0, 0);  // a 2-wide bar cannot lie in a 1-wide pocket
    EXPECT_EQ(bar->parentGrid.get(), nullptr);
    bar->parentGrid = pocket;  // as if it had come from the pocket's cell (0, 0)
    events.clear();
    InventoryItem* overlap = nullptr;
    EXPECT_TRUE(grid->PlaceItem(*bar, 1, 2, overlap));
    EXPECT_EQ(overlap, coin);
    EXPECT_EQ(grid->GetItem(1, 2), bar);
    EXPECT_EQ(grid->GetItem(2, 2), bar);
    EXPECT_EQ(events, (std::vector<std::string>{"removed Coin from Grid", "placed Bar in Grid"}));
    EXPECT_TRUE(Log::Contains("Clearing overlap item: Coin"));
    EXPECT_TRUE(Log::Contains("Item 'Bar' successfully placed and logic updated."));
}

// Reasons for which a drop is turned down, each set up by Arrange.
enum class Refusal { OutOfBounds, NotAFirearm, OverTwoItems, TurnedOntoANeighbour, SwapTooBig };

struct RefusalCase {
    const char* name;
    Refusal refusal;
    bool keepsOverlap;  // bounds and type refusals leave the caller's reference as it was
};

// Found by GoogleTest when it prints a case. PrintToStringParamName uses that text as the test's
// suffix, so the names must be unique and free of spaces and punctuation.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class ItemGridRefusalTest : public GridFixture, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // The item to drop and the cell meant for its top left corner.
    struct Drop {
        InventoryItem* item;
        int x, y;
    };
    // Fills the grid for one refusal and returns the drop that must fail. The grid starts empty
    // for each case, as every parameter runs with a fresh fixture.
    Drop Arrange(Refusal refusal) {
        switch (refusal) {
            case Refusal::OutOfBounds:
                // Two cells from column 2 would reach column 3, but the last column is 2.
                return {MakeItem("Bar", 2, 1), 2, 0};
            case Refusal::NotAFirearm:
                grid->allowedItemType = GridType::FirearmOnly;
                return {MakeItem("Coin", 1, 1), 0, 0};
            case Refusal::OverTwoItems:
                PlaceNew("A", 1, 1, 0, 0);
                PlaceNew("B", 1, 1, 1, 0);
                // The bar would cover both A and B, and a single reference can hand back just one
                // of them.
                return {MakeItem("Bar", 2, 1), 0, 0};
            case Refusal::TurnedOntoANeighbour: {
                InventoryItem* bar = PlaceNew("Bar", 2, 1, 0, 0);
                PlaceNew("Coin", 1, 1, 0, 1);
                // The flag is set directly because Rotate would look for room itself. Turned, the
                // bar covers (0, 0) and (0, 1), and the coin lies in the second.
                bar->rotated = true;
                return {bar, 0, 0};
            }
            case Refusal::SwapTooBig:
                PlaceNew("Wide", 2, 1, 0, 2);  // cannot lie at the coin's (2, 0)
                return {PlaceNew("Coin", 1, 1, 2, 0), 0, 2};
        }
        // Not reached by the five cases above, which all return; it gives the function a value
        // after the switch.
        return {};
    }
};

// The marker lies in no cell and takes no part in the drop, so finding it in the reference
// afterwards shows that PlaceItem did not write there.
TEST_P(ItemGridRefusalTest, OnlyTheOverlapRulesResetTheOverlapReference) {
    Drop drop = Arrange(GetParam().refusal);
    InventoryItem* marker = MakeItem("Marker", 1, 1);
    InventoryItem* overlap = marker;
    EXPECT_FALSE(grid->PlaceItem(*drop.item, drop.x, drop.y, overlap));
    EXPECT_EQ(overlap, GetParam().keepsOverlap ? marker : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemGridRefusalTest,
    ::testing::Values(RefusalCase{"OutOfBounds", Refusal::OutOfBounds, true},
                      RefusalCase{"NotAFirearm", Refusal::NotAFirearm, true},
                      RefusalCase{"OverTwoItems", Refusal::OverTwoItems, false},
                      RefusalCase{"TurnedOntoANeighbour", Refusal::TurnedOntoANeighbour, false},
                      RefusalCase{"SwapTooBig", Refusal::SwapTooBig, false}),
    ::testing::PrintToStringParamName());

// An empty cell gives null and raises nothing, while any covered cell, here (2, 1), yields the
// whole item. The grid and first cell stay on the item so that a cancelled drag can put it back.
TEST_F(ItemGridTest, PickingUpEmptiesTheCellsOnceAndKeepsThePlaceForAReturn) {
    InventoryItem* bar = PlaceNew("Bar", 2, 1, 1, 1);
    events.clear();
    EXPECT_EQ(grid->PickUpItem(0, 0), nullptr);
    EXPECT_EQ(grid->PickUpItem(2, 1), bar);
    EXPECT_EQ(grid->GetItem(1, 1), nullptr);
    EXPECT_EQ(bar->parentGrid.get(), grid);
    EXPECT_EQ(bar->onGridPositionX, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"removed Bar from Grid"}));
}

// Both grids are 3 × 3, so the bar's cells exist in the other one too; clearing must compare what
// those cells hold rather than trust the coordinates.
TEST_F(ItemGridTest, ClearingAnItemOfAnotherGridRaisesNothingHere) {
    ItemGrid* other = MakeGrid("Other", 3, 3);
    runner.Step();
    InventoryItem* bar = PlaceNew("Bar", 2, 1, 0, 0);
    events.clear();
    other->ClearGridReference(*bar);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(grid->GetItem(0, 0), bar);
}

// The cells are empty at once, but the item objects are checked after a frame has run. Clearing
// must also reach children that no cell refers to, and it keeps the size of 2 × 145 = 290 set by
// Init.
TEST_F(ItemGridTest, InitAndClearAllDestroyTheItems) {
    Ref<GameObject> placed = PlaceNew("Placed", 1, 1, 0, 0)->gameObject();
    grid->Init(2, 2);
    EXPECT_EQ(grid->GetItem(0, 0), nullptr);
    EXPECT_EQ(grid->rectTransform->sizeDelta(), Vec2(290, 290));
    runner.Step();
    EXPECT_FALSE(placed);
    InventoryItem* loose = MakeItem("Loose", 1, 1);  // a child never written into a cell
    loose->transform()->SetParent(grid->transform());
    Ref<GameObject> looseObject = loose->gameObject();
    Ref<GameObject> inCells = PlaceNew("InCells", 1, 1, 1, 1)->gameObject();
    grid->ClearAllItems();
    EXPECT_TRUE(grid->CheckAvailableSpace(0, 0, 2, 2));
    runner.Step();
    EXPECT_FALSE(looseObject);
    EXPECT_FALSE(inCells);
    EXPECT_EQ(grid->rectTransform->sizeDelta(), Vec2(290, 290));
}

TEST_F(ItemGridTest, SetGridSizeSwitchesToTheRunTimeSize) {
    grid->SetGridSize(5, 4);
    EXPECT_TRUE(grid->useDynamicSize);
    EXPECT_EQ(grid->dynamicGridSize, (Vec2Int{5, 4}));
    EXPECT_EQ(grid->GridSizeWidth(), 5);
    EXPECT_EQ(grid->GridSizeHeight(), 4);
}

// The first point lies 0.5 from the left and top edges. The second lies 217.5 + 100 = 317.5 from
// both, and 317.5 / 145 is about 2.19, so cell (2, 2). Points outside the grid are clamped to the
// nearest cell: the screen's bottom left corner gives (0, 2). The last distance and cell stay in
// the grid's fields.
TEST_F(ItemGridTest, ScreenPointsMapToCellsOfTheGridWhereverItSits) {
    grid->rectTransform->SetAnchoredPosition({100, -50});  // centre at (1060, 490)
    EXPECT_EQ(grid->GetTileGridPosition({1060 - 217, 490 + 217}), (Vec2Int{0, 0}));
    EXPECT_EQ(grid->GetTileGridPosition({1060 + 100, 490 - 100}), (Vec2Int{2, 2}));
    EXPECT_EQ(grid->positionOnTheGrid, Vec2(317.5f, 317.5f));
    EXPECT_EQ(grid->GetTileGridPosition({0, 0}), (Vec2Int{0, 2}));
    EXPECT_EQ(grid->GetTileGridPosition({1919, 1079}), (Vec2Int{2, 0}));
    EXPECT_EQ(grid->tileGridPosition, (Vec2Int{2, 0}));
}

// The items are there before the grid component, whose first frame has to find them. In a 435 wide
// grid, x = 145 lies 362.5 from the left edge, and 362.5 / 145 = 2.5 falls in column 2.
TEST_F(ItemGridTest, ItemsLyingUnderANewGridAreRegisteredWhereTheyLie) {
    GameObject* shelf = GameObject::CreateWith<RectTransform>("Shelf", canvas->transform());
    for (auto [name, x] : {std::pair{"Left", -145.0f}, std::pair{"Right", 145.0f}}) {
        InventoryItem* item = MakeItem(name, 1, 1);
        item->transform()->SetParent(shelf->transform(), false);
        item->transform()->SetLocalPosition({x, 0, 0});
    }
    auto* shelfGrid = shelf->AddComponent<ItemGrid>();
    // The size must be set before the frame runs, since the cells are derived from it.
    shelfGrid->gridSizeWidth = 3;
    shelfGrid->gridSizeHeight = 1;
    runner.Step();
    EXPECT_EQ(shelfGrid->GetItem(0, 0)->ObjectName(), "Left");
    EXPECT_EQ(shelfGrid->GetItem(2, 0)->ObjectName(), "Right");
    EXPECT_EQ(shelfGrid->GetItem(1, 0), nullptr);
    EXPECT_TRUE(Log::Contains("Registering existing item 'Right' at grid position (2, 0)"));
}

}  // namespace
}  // namespace satchel
