/*
 * Tests the placement rules of a grid on plain items, without a canvas or any UI. SetUp gives each
 * test a 4 × 3 grid, and some tests reset it to another size. Write puts items into cells first;
 * then DecidePlacement or one of the narrower queries is asked, and the test checks the answer
 * together with the log lines, which are part of the expected behaviour. The parameterized suites
 * cover the bounds, swaps between two items and the rounding of item centres.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "src/inventory/GridOccupancy.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

class GridOccupancyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        grid.Reset(4, 3);
    }
    // Names this grid as the source in both cases; `fromThisGrid` alone says whether the item
    // counts as already lying here. Pass false for an item that was never written.
    PlacementDecision Drop(GridItem& item, int x, int y, bool fromThisGrid = true) {
        return grid.DecidePlacement(item, x, y, GridType::Any, fromThisGrid, &grid);
    }
    GridOccupancy grid;
};

struct OutOfBoundsCase {
    const char* name;
    int x, y, width, height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. PrintToStringParamName builds the test's name from it, so the text may hold just letters,
// digits and underscores.
void PrintTo(const OutOfBoundsCase& c, std::ostream* out) {
    *out << c.name;
}

class GridOccupancyBoundsTest : public GridOccupancyTest,
                                public ::testing::WithParamInterface<OutOfBoundsCase> {};

TEST_P(GridOccupancyBoundsTest, ValidatedPlacementRefusesAFootprintOutsideTheGrid) {
    const OutOfBoundsCase& c = GetParam();
    PlainGridItem item("Box", c.width, c.height);
    EXPECT_EQ(Drop(item, c.x, c.y, false).outcome, PlacementOutcome::Rejected);
    EXPECT_TRUE(Log::Contains(
        Format("<color=red>[ItemGrid]</color> Cannot place item at ({0}, {1}) - out of bounds", c.x,
               c.y),
        LogLevel::Error));
}

// One case for each edge. Columns run 0 to 3 and rows 0 to 2, so a width of 2 at column 3 would
// need column 4, and a height of 2 at row 2 would need row 3.
INSTANTIATE_TEST_SUITE_P(Edges, GridOccupancyBoundsTest,
                         ::testing::Values(OutOfBoundsCase{"ColumnBelowZero", -1, 0, 1, 1},
                                           OutOfBoundsCase{"RowBelowZero", 0, -1, 1, 1},
                                           OutOfBoundsCase{"PastTheLastColumn", 3, 0, 2, 1},
                                           OutOfBoundsCase{"PastTheLastRow", 0, 2, 1, 2}),
                         ::testing::PrintToStringParamName());

TEST_F(GridOccupancyTest, DirectPlacementPastTheEdgeLogsTheFourLinesAndWritesNothing) {
    PlainGridItem wide("Rifle", 3, 1);
    // The end cell is inclusive: 2 + 3 − 1 = 4 reaches the width of 4 and fails, while 2 + 1 − 1 =
    // 2 stays below the height of 3. One column further left the end is 3, which fits.
    EXPECT_FALSE(grid.FootprintFitsForDirectPlacement(wide, 2, 2));
    EXPECT_TRUE(Log::Contains("<color=red>❌ PlaceItem 失败: 超出边界!</color>", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("  endX(4) >= gridWidth(4) = True", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("  endY(2) >= gridHeight(3) = False", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("物品将不会被放置,这就是消失的原因!", LogLevel::Error));
    EXPECT_TRUE(grid.FootprintFitsForDirectPlacement(wide, 1, 2));
}

TEST_F(GridOccupancyTest, WeaponSlotTakesOnlyUnturnedFirearms) {
    grid.Reset(3, 1);
    PlainGridItem food("Bread", 1, 1);
    PlainGridItem gun("Pistol", 2, 1, ItemType::Firearm);
    auto place = [&](GridItem& item) {
        return grid.DecidePlacement(item, 0, 0, GridType::FirearmOnly, false, nullptr).outcome;
    };
    EXPECT_EQ(place(food), PlacementOutcome::Rejected);
    EXPECT_TRUE(Log::Contains("此网格只允许放置枪支。", LogLevel::Warning));
    gun.rotated = true;
    // The turned gun needs two rows. In the 3 × 1 grid it would be out of bounds, so the larger
    // grid makes sure that the turn itself is the reason for the refusal.
    grid.Reset(3, 3);
    EXPECT_EQ(place(gun), PlacementOutcome::Rejected);
    EXPECT_TRUE(Log::Contains("枪支必须横向（未旋转）放置才能放入武器栏！", LogLevel::Warning));
    gun.rotated = false;
    EXPECT_EQ(place(gun), PlacementOutcome::Placed);
}

TEST_F(GridOccupancyTest, DroppingOnItsOwnPlaceIsAcceptedInPlace) {
    PlainGridItem item("Watch", 2, 1);
    grid.Write(item, 1, 1);
    EXPECT_EQ(Drop(item, 1, 1).outcome, PlacementOutcome::SamePlace);
    EXPECT_TRUE(Log::Contains("Item is being placed at its current position."));
}

// The same cell as before is not enough to accept the drop: the turned shape has to be free as
// well. The bar now covers (0, 0) and (0, 1), and the second cell holds the coin.
TEST_F(GridOccupancyTest, DroppingATurnedItemOnItsOwnPlaceOverAnotherItemIsRefused) {
    PlainGridItem bar("Bar", 2, 1);
    PlainGridItem coin("Coin", 1, 1);
    grid.Write(bar, 0, 0);
    grid.Write(coin, 0, 1);
    bar.rotated = true;  // now 1 × 2, reaching down onto the coin
    EXPECT_EQ(Drop(bar, 0, 0).outcome, PlacementOutcome::Refused);
    EXPECT_TRUE(
        Log::Contains("物品旋转后体积变大，原地放回会导致重叠！拒绝放置。", LogLevel::Warning));
}

TEST_F(GridOccupancyTest, MovingOntoFreeCellsIgnoresTheItemsOwnFootprint) {
    PlainGridItem bar("Bar", 2, 1);
    grid.Write(bar, 0, 0);
    // The bar goes from columns 0–1 to columns 1–2. Column 1 still holds the bar itself, which
    // must not count as an overlap.
    PlacementDecision decision = Drop(bar, 1, 0);
    EXPECT_EQ(decision.outcome, PlacementOutcome::Placed);
    EXPECT_EQ(decision.overlapItem, nullptr);
    EXPECT_TRUE(Log::Contains("Received request to place 'Bar' at (1, 0). Item size: (2, 1)"));
}

// A drop of "Moving" onto exactly one other item, "Other": the swap is taken only when Other
// fits at Moving's former top-left cell, clear of the cells Moving is about to cover.
struct SwapCase {
    const char* name;
    Vec2Int gridSize;
    Vec2Int movingSize, movingAt;
    Vec2Int otherSize, otherAt;
    Vec2Int drop;
    bool fromAnotherGrid;  // Moving lies in a second grid of the same size
    bool swapped;
};

void PrintTo(const SwapCase& c, std::ostream* out) {
    *out << c.name;
}

class GridOccupancySwapTest : public GridOccupancyTest,
                              public ::testing::WithParamInterface<SwapCase> {};

// Other has to fit with its own top-left cell where Moving's was. In the second case that is
// column 3, so a width of 2 passes the edge of a grid 4 wide. In the third, Moving will cover
// columns 1 to 3 and Other would need 0 and 1, so column 1 would hold both. The fourth has the
// same shapes but lets Other go to a different grid, where they cannot meet.
TEST_P(GridOccupancySwapTest, SwapIsTakenOnlyWhenNoCellEndsUpHoldingTwoItems) {
    const SwapCase& c = GetParam();
    grid.Reset(c.gridSize.x, c.gridSize.y);
    GridOccupancy source;
    source.Reset(c.gridSize.x, c.gridSize.y);
    // When both items share a grid this is `grid` itself, and `source` stays empty and unused by
    // the decision.
    GridOccupancy& movingGrid = c.fromAnotherGrid ? source : grid;
    PlainGridItem moving("Moving", c.movingSize.x, c.movingSize.y);
    PlainGridItem other("Other", c.otherSize.x, c.otherSize.y);
    movingGrid.Write(moving, c.movingAt.x, c.movingAt.y);
    grid.Write(other, c.otherAt.x, c.otherAt.y);
    PlacementDecision decision = grid.DecidePlacement(moving, c.drop.x, c.drop.y, GridType::Any,
                                                      !c.fromAnotherGrid, &movingGrid);
    // The first pair of numbers is the size of Other and the second that of Moving. The text is
    // built for both outcomes, because a swap that is taken must not log it.
    std::string refusal = Format(
        "<color=red>[ItemGrid]</color> Invalid Swap: Overlapped item 'Other' ({0}x{1}) cannot fit "
        "into source item 'Moving' original space ({2}x{3}).",
        c.otherSize.x, c.otherSize.y, c.movingSize.x, c.movingSize.y);
    if (c.swapped) {
        EXPECT_EQ(decision.outcome, PlacementOutcome::Swapped);
        EXPECT_EQ(decision.overlapItem, &other);
        EXPECT_FALSE(Log::Contains(refusal, LogLevel::Error));
    } else {
        EXPECT_EQ(decision.outcome, PlacementOutcome::Refused);
        // A refused swap must not hand back the other item, or a caller could go on to move it.
        EXPECT_EQ(decision.overlapItem, nullptr);
        EXPECT_TRUE(Log::Contains(refusal, LogLevel::Error));
    }
}

// clang-format off
const SwapCase kSwapCases[] = {
    // name, grid size, Moving's size and cell, Other's size and cell, drop cell,
    // Moving in another grid, swapped
    {"CoinFitsTheBarsFormerPlace",                 {4, 3}, {2, 1}, {0, 0}, {1, 1}, {3, 2}, {2, 2}, false, true},
    {"BarWouldPassTheRightEdge",                   {4, 3}, {1, 1}, {3, 0}, {2, 1}, {0, 2}, {1, 2}, false, false},
    {"DisplacedItemWouldLieUnderTheMovingItem",    {5, 1}, {3, 1}, {0, 0}, {2, 1}, {3, 0}, {1, 0}, false, false},
    {"SameShapesFromAnotherGridDoNotCollide",      {5, 1}, {3, 1}, {0, 0}, {2, 1}, {3, 0}, {1, 0}, true,  true},
    {"DisplacedItemClearOfTheMovingItemInOneGrid", {5, 2}, {2, 1}, {0, 0}, {2, 1}, {2, 1}, {2, 1}, false, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, GridOccupancySwapTest, ::testing::ValuesIn(kSwapCases),
                         [](const ::testing::TestParamInfo<SwapCase>& info) {
                             // The name comes from the field directly here, so PrintTo serves just
                             // the failure messages of this suite.
                             return std::string(info.param.name);
                         });

TEST_F(GridOccupancyTest, FootprintOverTwoItemsIsRefusedEvenWhenBothCouldMove) {
    PlainGridItem a("A", 1, 1);
    PlainGridItem b("B", 1, 1);
    PlainGridItem wide("Wide", 2, 1);
    grid.Write(a, 0, 0);
    grid.Write(b, 1, 0);
    // The wide item lies in row 2, clear of its target, so the refusal comes from the two coins
    // alone. A swap can displace one item, never two.
    grid.Write(wide, 0, 2);
    EXPECT_EQ(Drop(wide, 0, 0).outcome, PlacementOutcome::Refused);
    EXPECT_TRUE(
        Log::Contains("Multiple different items detected in target area!", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("Strict Overlap Check FAILED.", LogLevel::Error));
}

TEST_F(GridOccupancyTest, FreeSpaceSearchGoesRowByRowFromTheTop) {
    PlainGridItem wideTop("Top", 4, 1);
    PlainGridItem rowOne("RowOne", 2, 1);
    PlainGridItem probe("Probe", 1, 1);
    grid.Write(wideTop, 0, 0);
    grid.Write(rowOne, 0, 1);  // row 1 is free from column 2, row 2 from column 0
    // Searching column by column would meet (0, 2) first; the expected (2, 1) therefore pins the
    // row order.
    EXPECT_EQ(grid.FindSpaceForObject(probe), (Vec2Int{2, 1}));
    PlainGridItem rest1("Rest1", 2, 1), rest2("Rest2", 4, 1);
    grid.Write(rest1, 2, 1);
    grid.Write(rest2, 0, 2);
    EXPECT_EQ(grid.FindSpaceForObject(probe), std::nullopt);
}

TEST_F(GridOccupancyTest, FreeSpaceSearchNeverTurnsTheItem) {
    grid.Reset(2, 3);
    PlainGridItem tall("Tall", 1, 3);
    // Unturned it would fit at (0, 0), so an answer here would mean that the search had changed
    // the orientation by itself.
    tall.rotated = true;  // 3 × 1 does not fit a grid 2 wide
    EXPECT_EQ(grid.FindSpaceForObject(tall), std::nullopt);
}

TEST_F(GridOccupancyTest, TurnedTallItemInTheLastColumnShiftsTwoColumnsLeft) {
    grid.Reset(3, 3);
    // At column 2 the 3 × 1 shape would end in column 4, and one step left in column 3; two steps
    // left it covers columns 0 to 2.
    EXPECT_EQ(grid.FindRotationOffset({2, 0}, 3, 1), (Vec2Int{-2, 0}));
    PlainGridItem blocker("Blocker", 1, 1);
    grid.Write(blocker, 0, 0);
    // Rows 1 and 2 are still empty, yet the result is nothing: the search does not combine a shift
    // to the left with a shift down.
    EXPECT_EQ(grid.FindRotationOffset({2, 0}, 3, 1), std::nullopt);
}

// Where more than one shift would work, the first in the order wins, so reordering the offsets
// changes where a turned item lands.
TEST_F(GridOccupancyTest, RotationOffsetsAreTriedInTheirFixedOrder) {
    grid.Reset(3, 3);
    PlainGridItem left("Left", 1, 1);
    grid.Write(left, 0, 1);
    // A 2 × 1 at (0, 1) is blocked, (−1, 1) is outside, (1, 1) is free.
    EXPECT_EQ(grid.FindRotationOffset({0, 1}, 2, 1), (Vec2Int{1, 0}));
    // A 1 × 2 at (0, 1) is blocked at its top cell; one column right comes before one row up.
    EXPECT_EQ(grid.FindRotationOffset({0, 1}, 1, 2), (Vec2Int{1, 0}));
    // Only the cell above is free for a 3 × 1 in row 1.
    EXPECT_EQ(grid.FindRotationOffset({0, 1}, 3, 1), (Vec2Int{0, -1}));
}

TEST_F(GridOccupancyTest, PointsOutsideTheGridMapToTheNearestEdgeCell) {
    // The points are relative to the centre of the grid with y upward, so far left and far up
    // means cell (0, 0).
    EXPECT_EQ(grid.TileAt(grid.PositionOnTheGrid({-5000, 5000})), (Vec2Int{0, 0}));
    EXPECT_EQ(grid.TileAt(grid.PositionOnTheGrid({5000, -5000})), (Vec2Int{3, 2}));
    // Just inside the top-left corner and the middle of cell (2, 1).
    EXPECT_EQ(grid.PositionOnTheGrid({-290 + 1, 217.5f - 1}), (Vec2{1, 1}));
    // Measured from the top-left corner at (−290, 217.5) the point is (362.5, 217.5). Divided by
    // 145 that is 2.5 and 1.5, which gives cell (2, 1).
    EXPECT_EQ(grid.TileAt(grid.PositionOnTheGrid({72.5f, 0})), (Vec2Int{2, 1}));
}

struct CentreCase {
    int width, height, x, y;
    Vec2 expected;
};

// "2x1At1_0": a 2 × 1 footprint at cell (1, 0).
void PrintTo(const CentreCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << "At" << c.x << "_" << c.y;
}

class GridOccupancyCentreTest : public GridOccupancyTest,
                                public ::testing::WithParamInterface<CentreCase> {};

// A 1 × 1 at (0, 0) has its centre at −290 + 72.5 = −217.5, which becomes −218, while in column 1
// it is −72.5, which becomes −72. Rounding halves away from zero would give −73 there, so the
// usual rounding function cannot simply be swapped in.
TEST_P(GridOccupancyCentreTest, ItemCentresAreRoundedWithHalvesToEven) {
    const CentreCase& c = GetParam();
    EXPECT_EQ(grid.CalculatePositionOnGrid(c.width, c.height, c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    FourByThree, GridOccupancyCentreTest,
    ::testing::Values(CentreCase{1, 1, 0, 0, {-218, 145}}, CentreCase{1, 1, 1, 1, {-72, 0}},
                      CentreCase{1, 1, 2, 2, {72, -145}}, CentreCase{1, 1, 3, 0, {218, 145}},
                      CentreCase{2, 1, 1, 0, {0, 145}}, CentreCase{1, 2, 0, 1, {-218, -72}},
                      CentreCase{4, 3, 0, 0, {0, 0}}),
    ::testing::PrintToStringParamName());

TEST_F(GridOccupancyTest, ClearEmptiesOnlyTheInsideCellsOfTheRecordedFootprint) {
    PlainGridItem bar("Bar", 2, 1);
    PlainGridItem coin("Coin", 1, 1);
    grid.Write(bar, 0, 0);
    grid.Write(coin, 3, 2);
    bar.onGridPositionX = 3;  // recorded place now reaches past the edge
    bar.onGridPositionY = 2;
    // Clear goes by the recorded position and not by who holds the cell. The record now names (3,
    // 2) and (4, 2): the first is emptied although the coin lies there, the second is outside and
    // skipped, and the cells the bar was written to stay as they are.
    grid.Clear(bar);
    EXPECT_EQ(grid.GetItem(3, 2), nullptr);
    EXPECT_EQ(grid.GetItem(0, 0), &bar);
    // Reading a cell outside the grid gives null, as for an empty one.
    EXPECT_EQ(grid.GetItem(7, 7), nullptr);
}

TEST_F(GridOccupancyTest, DestroyedItemLeavesItsCellsEmpty) {
    PlainGridItem bar("Bar", 2, 1);
    grid.Write(bar, 0, 0);
    // No Clear follows. The cells have to read as empty from the destroyed state of the item
    // alone, in single lookups, in the space check and in the item list.
    bar.MarkDestroyed();
    EXPECT_EQ(grid.GetItem(1, 0), nullptr);
    EXPECT_TRUE(grid.CheckAvailableSpace(0, 0, 4, 3));
    EXPECT_TRUE(grid.Items().empty());
}

TEST_F(GridOccupancyTest, SecondaryQueriesKeepTheirOwnBoundsRules) {
    PlainGridItem a("A", 1, 1), b("B", 1, 1);
    grid.Write(a, 0, 0);
    grid.Write(b, 1, 0);
    GridItem* found = nullptr;
    // On failure this query still reports the first item it met, unlike EnhancedOverlapCheck
    // below, which leaves `found` null.
    EXPECT_FALSE(grid.OverlapCheck(0, 0, 2, 1, found));
    EXPECT_EQ(found, &a);
    EXPECT_FALSE(grid.StrictOverlapCheck(0, 0, 2, 1, found, nullptr));
    // With A ignored, B is the single item left in the area, so the check passes and names it.
    EXPECT_TRUE(grid.StrictOverlapCheck(0, 0, 2, 1, found, &a));
    EXPECT_EQ(found, &b);
    found = nullptr;
    // Column 3 plus a width of 2 passes the edge, so this call fails on bounds; the next one is
    // inside and fails because it meets two items.
    EXPECT_FALSE(grid.EnhancedOverlapCheck(3, 0, 2, 1, found, nullptr));
    EXPECT_FALSE(grid.EnhancedOverlapCheck(0, 0, 2, 1, found, nullptr));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(Log::Contains("<color=red>[ItemGrid]</color> Multiple different items detected",
                              LogLevel::Error));
    EXPECT_TRUE(grid.BoundryCheck(3, 2, 1, 1));
    EXPECT_FALSE(grid.StrictBoundryCheck(3, 2, 2, 1));
    EXPECT_FALSE(grid.CheckAreaCompletelyFree(0, 0, 1, 1));
    EXPECT_TRUE(grid.CheckAreaCompletelyFree(2, 0, 2, 3));
}

TEST_F(GridOccupancyTest, RestoreAndForcePlaceWriteOnlyValidCells) {
    PlainGridItem bar("Bar", 2, 1);
    bar.onGridPositionX = 3;
    // Restoring uses the position recorded in the item. From column 3 the bar would need column 4,
    // so not even the valid cell is written; from column 2 it fits.
    grid.RestoreItem(&bar);  // would pass the right edge
    EXPECT_EQ(grid.GetItem(3, 0), nullptr);
    bar.onGridPositionX = 2;
    grid.RestoreItem(&bar);
    EXPECT_EQ(grid.GetItem(3, 0), &bar);
    grid.ForcePlaceItem(bar, 0, 2);
    grid.ForcePlaceItem(bar, 9, 9);
    EXPECT_EQ(grid.GetItem(0, 2), &bar);
    // The bar is two cells wide, but a forced placement is expected to write the given cell alone.
    // At (9, 9), outside the grid, it writes nothing.
    EXPECT_EQ(grid.GetItem(1, 2), nullptr);
}

}  // namespace
}  // namespace satchel
