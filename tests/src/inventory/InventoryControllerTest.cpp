/*
 * Tests the inventory controller in the full scene of DragFixture. The first suite calls the
 * controller directly and runs through the ways a drop can end, with the same final checks after
 * each. The later tests mostly drive it through mouse, touch and keys, one frame at a time, and
 * cover the tooltip, the highlight, lost pointers, turning, the quick move and the developer keys.
 * Two rules return throughout: an item ends up in exactly one grid, and each drag start is
 * followed by one end.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/src/inventory/DragFixture.h"

namespace satchel {
namespace {

// ---- every way a drop can end, driven through the controller ----

enum class Drop {
    FreeCell,
    SwapThatFits,
    SwapThatCannotGoBack,
    SwapThatWouldFillTheWeaponSlot,
    RefusedByBounds,
    RefusedByTheWeaponSlot,
    OutsideAnyGrid,
    TurnedThenRefused,
    TurnedThenOutside,
};

struct DropCase {
    Drop drop;
    const char* name;
    // Ties the case to the branch it is meant for. Several refusals leave the same final state,
    // and the log line is what tells them apart.
    const char* logged;  // a line the drop must write
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class DropPathTest : public DragFixture, public ::testing::WithParamInterface<DropCase> {
protected:
    // The pointer that lands the item's top-left cell on (x, y) of the grid.
    Vec2 PointerFor(const ItemGrid& target, const InventoryItem& item, int x, int y) {
        // A held item is centred on the pointer, so the aim moves from the cell's centre to the
        // footprint's. A 2 × 1 item needs 72.5 to the right, a 1 × 3 item 145 down.
        return CellCentre(target, x, y) +
               Vec2((item.WIDTH() - 1) * 72.5f, -(item.HEIGHT() - 1) * 72.5f);
    }
    void DropAt(InventoryItem& item, ItemGrid* target, int x, int y, bool turnFirst = false) {
        controller->StartDraggingItem(&item);
        // The turn has to come before PointerFor, which reads the current width and height.
        if (turnFirst) controller->RotateItem();
        controller->SetSelectedItemGrid(target);
        // With no target the pointer goes above both of the fixture's grids, whose top edges are
        // at 757.5.
        controller->DragTo(target ? PointerFor(*target, item, x, y) : Vec2(960, 1000), -1);
        controller->StopDraggingItem();
    }
};

TEST_P(DropPathTest, EndsWithEveryItemInExactlyOneGridAndOneDragEnd) {
    InventoryItem* moving = nullptr;
    InventoryItem* other = nullptr;
    // The slot and the pocket get no GridInteract, so the pointer cannot select them; DropAt sets
    // the target grid by hand.
    ItemGrid* slot = MakeGrid("Slot", 4, 2);
    slot->allowedItemType = GridType::FirearmOnly;
    ItemGrid* pocket = MakeGrid("Pocket", 2, 2);
    runner.Step();
    switch (GetParam().drop) {
        case Drop::FreeCell:
            moving = PlaceNew("A", 1, 1, 0, 0);
            DropAt(*moving, chest, 1, 1);
            EXPECT_TRUE(Covers(*chest, *moving, 1, 1));
            EXPECT_EQ(grid->GetItem(0, 0), nullptr);
            EXPECT_EQ(moving->transform()->parent(), chest->transform());
            break;
        case Drop::SwapThatFits:
            moving = PlaceNew("A", 1, 1, 0, 0);
            other = MakeItem("B", 1, 1);
            chest->PlaceItem(*other, 1, 1);
            DropAt(*moving, chest, 1, 1);
            EXPECT_TRUE(Covers(*chest, *moving, 1, 1));
            EXPECT_TRUE(Covers(*grid, *other, 0, 0));
            // The displaced item must be moved on screen too and not just in the cells. Its centre
            // in a 3 × 3 grid is −217.5 + 72.5 = −145 across and 145 up.
            EXPECT_EQ(other->transform()->localPosition(), Vec3(-145, 145, 0));
            break;
        case Drop::SwapThatCannotGoBack:
            other = PlaceNew("B", 1, 1, 0, 0);
            moving = PlaceNew("A", 2, 1, 1, 0);
            // A would cover columns 0 and 1. B would have to go to A's former cell (1, 0), which A
            // still covers after the move, so both stay.
            DropAt(*moving, grid, 0, 0);
            EXPECT_TRUE(Covers(*grid, *moving, 1, 0));
            EXPECT_TRUE(Covers(*grid, *other, 0, 0));
            break;
        case Drop::SwapThatWouldFillTheWeaponSlot:
            moving = MakeItem("Gun", 2, 1, ItemType::Firearm);
            slot->PlaceItem(*moving, 0, 0);
            other = PlaceNew("Gold", 2, 1, 1, 1);
            // The sizes match, so the swap passes the check for space. It fails because Gold is no
            // firearm and may not enter the slot that the gun came from.
            DropAt(*moving, grid, 1, 1);
            EXPECT_TRUE(Covers(*slot, *moving, 0, 0));
            EXPECT_TRUE(Covers(*grid, *other, 1, 1));
            break;
        case Drop::RefusedByBounds:
            moving = PlaceNew("A", 3, 1, 0, 0);
            // Three columns cannot fit a pocket two wide, whichever cell is aimed at.
            DropAt(*moving, pocket, 0, 0);
            EXPECT_TRUE(Covers(*grid, *moving, 0, 0));
            break;
        case Drop::RefusedByTheWeaponSlot:
            moving = PlaceNew("A", 1, 1, 2, 2);
            DropAt(*moving, slot, 1, 1);
            EXPECT_TRUE(Covers(*grid, *moving, 2, 2));
            break;
        case Drop::OutsideAnyGrid:
            moving = PlaceNew("A", 1, 1, 2, 0);
            DropAt(*moving, nullptr, 0, 0);
            EXPECT_TRUE(Covers(*grid, *moving, 2, 0));
            EXPECT_EQ(moving->transform()->parent(), grid->transform());
            break;
        case Drop::TurnedThenRefused:
            moving = PlaceNew("A", 2, 1, 0, 0);
            // Turned to 1 × 2 the item fits the slot's two rows; the slot refuses it for its type.
            // The return has to undo the turn as well as the move, because the old cells belong to
            // the unturned shape.
            DropAt(*moving, slot, 0, 0, true);
            EXPECT_FALSE(moving->rotated);
            EXPECT_TRUE(Covers(*grid, *moving, 0, 0));
            break;
        case Drop::TurnedThenOutside:
            // Turning in the last column shifts it; going back puts it where it started.
            moving = PlaceNew("A", 1, 3, 2, 0);
            DropAt(*moving, nullptr, 0, 0, true);
            EXPECT_FALSE(moving->rotated);
            EXPECT_TRUE(Covers(*grid, *moving, 2, 0));
            break;
    }
    EXPECT_TRUE(Log::ContainsAny(GetParam().logged)) << GetParam().logged;
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end"}));
    // The flag is off while an item is held; left off, the item could not be pressed again.
    EXPECT_TRUE(moving->canvasGroup->blocksRaycasts);
    EXPECT_EQ(controller->selectedItem.get(), nullptr);
    // Lets the return movement finish, so that the drawn position can be compared with the one
    // worked out from the item's cell.
    runner.RunFor(0.5f);
    Vec2 home = moving->parentGrid->CalculatePositionOnGrid(*moving, moving->onGridPositionX,
                                                            moving->onGridPositionY);
    EXPECT_EQ(moving->transform()->localPosition(), Vec3(home.x, home.y, 0));
    EXPECT_EQ(moving->transform()->localEulerAngles().z, moving->rotated ? 90.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPath, DropPathTest,
    ::testing::Values(
        DropCase{Drop::FreeCell, "FreeCell", "successfully placed and logic updated"},
        DropCase{Drop::SwapThatFits, "SwapThatFits", "Clearing overlap item: B"},
        DropCase{Drop::SwapThatCannotGoBack, "SwapThatCannotGoBack",
                 "Invalid Swap: Overlapped item 'B'"},
        DropCase{Drop::SwapThatWouldFillTheWeaponSlot, "SwapThatWouldFillTheWeaponSlot",
                 "Cannot place swapped item back to original position!"},
        DropCase{Drop::RefusedByBounds, "RefusedByBounds",
                 "Cannot place item at (-1, 0) - out of bounds"},
        DropCase{Drop::RefusedByTheWeaponSlot, "RefusedByTheWeaponSlot", "此网格只允许放置枪支"},
        DropCase{Drop::OutsideAnyGrid, "OutsideAnyGrid",
                 "Invalid drop location. Returning item to original position."},
        DropCase{Drop::TurnedThenRefused, "TurnedThenRefused",
                 "放置失败，且物品旋转状态已改变。正在恢复原始旋转状态..."},
        DropCase{Drop::TurnedThenOutside, "TurnedThenOutside", "Invalid drop location."}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

using InventoryControllerTest = DragFixture;

// The cells and the drawn position are separate. With an easing the coin is still away from home
// right after the drop and halfway through, while Snap puts it there at once. The same coin serves
// both rounds because a refused drop brings it back to (0, 0).
TEST_F(InventoryControllerTest, ARefusedItemTravelsBackWithTheEasingOrSnapsBack) {
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 0, 0);
    for (auto type : {InventoryController::ReturnAnimType::OutBounce,
                      InventoryController::ReturnAnimType::Snap}) {
        controller->returnAnimType = type;
        controller->StartDraggingItem(coin);
        controller->DragTo({960, 1000}, -1);
        controller->StopDraggingItem();
        Vec3 home(-145, 145, 0);
        bool snapped = type == InventoryController::ReturnAnimType::Snap;
        EXPECT_EQ(coin->transform()->localPosition() == home, snapped);
        runner.RunFor(controller->returnDuration * 0.5f);
        EXPECT_EQ(coin->transform()->localPosition() == home, snapped);
        // Together with the first wait this is 1.1 times the duration, so the movement is over
        // despite frame rounding.
        runner.RunFor(controller->returnDuration * 0.6f);
        EXPECT_EQ(coin->transform()->localPosition(), home);
    }
}

TEST_F(InventoryControllerTest, ANewDragDropsTheOldItemFirstSoStartsAndEndsAlternate) {
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 0, 0);
    InventoryItem* key = PlaceNew("Key", 1, 1, 1, 0);
    controller->StartDraggingItem(coin);
    // The coin is still in the hand and has no grid under it, so it goes home first. Its "end"
    // must come before the key's "start".
    controller->StartDraggingItem(key);
    EXPECT_TRUE(Covers(*grid, *coin, 0, 0));
    controller->StopDraggingItem();
    controller->StopDraggingItem();  // nothing in the hand: no second end
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end", "start", "end"}));
}

TEST_F(InventoryControllerTest, AnItemDestroyedInTheHandStillEndsItsDrag) {
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 0, 0);
    Press(CentreOf(*coin));
    MoveTo(CellCentre(*chest, 0, 0));
    Destroy(coin->gameObject());
    // The end has to come from the controller noticing the loss by itself, since no release has
    // happened yet. The later release finds an empty hand and must not add a second end.
    runner.Step(2);
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end"}));
    Release();
    EXPECT_EQ(drags.size(), 2u);
}

// ---- the pointer ----

TEST_F(InventoryControllerTest, AShortTapOpensTheTooltipAndALongPressDoesNot) {
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 1, 1);
    Press(CentreOf(*coin));
    // Holding for 0.4 seconds is long enough that the release no longer counts as a tap.
    runner.RunFor(0.4f);
    Release();
    // The same wait as for the short tap below, so a tooltip that opens a few frames late would be
    // caught here as well.
    runner.Step(3);
    EXPECT_FALSE(TooltipOpen());
    Press(CentreOf(*coin));
    Release();
    runner.Step(3);
    EXPECT_TRUE(TooltipOpen());
    EXPECT_EQ(TooltipManager::Instance->itemForTooltipAction.get(), coin);
    EXPECT_EQ(tooltip->nameText->text(), "Coin");
    // Neither press moved the pointer, so no drag may have started.
    EXPECT_TRUE(drags.empty());
}

TEST_F(InventoryControllerTest, AnUnrevealedItemIgnoresPressesAndDrags) {
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 1, 1);
    coin->SetRevealState(InventoryItem::RevealState::Unrevealed);
    // Tries a full drag first and then a tap, since the two take different ways through the
    // pointer handling.
    MouseDrag(CentreOf(*coin), CellCentre(*chest, 0, 0));
    Press(CentreOf(*coin));
    Release();
    runner.Step(3);
    EXPECT_TRUE(Covers(*grid, *coin, 1, 1));
    EXPECT_FALSE(TooltipOpen());
    EXPECT_TRUE(drags.empty());
}

TEST_F(InventoryControllerTest, AMouseDragCarriesAnItemToTheChestUnderAGreenHighlight) {
    InventoryItem* bar = PlaceNew("Bar", 2, 1, 0, 0);
    Press(CellCentre(*grid, 0, 0));
    // The press was on the left cell, but the bar follows with its centre under the pointer. The
    // target is therefore the middle of cells (1, 2) and (2, 2), half a cell to the right of the
    // first.
    MoveTo(CellCentre(*chest, 1, 2) + Vec2(72.5f, 0));
    EXPECT_EQ(bar->transform()->parent(), canvas->transform());
    // The held item is drawn under the pointer, so it must let rays through for the grid below to
    // be found.
    EXPECT_FALSE(bar->canvasGroup->blocksRaycasts);
    EXPECT_TRUE(highlighter->gameObject()->activeSelf());
    EXPECT_EQ(highlighter->color, controller->inventoryHighlight->acceptedColor);
    // The exact centre is 72.5 across; halves round to even, which gives 72.
    EXPECT_EQ(highlighter->rectTransform()->localPosition(), Vec3(72, -145, 0));
    Release();
    EXPECT_TRUE(Covers(*chest, *bar, 1, 2));
    EXPECT_FALSE(highlighter->gameObject()->activeSelf());
    EXPECT_FALSE(TooltipOpen());
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end"}));
}

TEST_F(InventoryControllerTest, TheHighlightTurnsRedOverCellsThatWouldRefuseTheDrop) {
    PlaceNew("Coin", 1, 1, 0, 0);
    PlaceNew("Key", 1, 1, 1, 0);
    InventoryItem* bar = MakeItem("Bar", 2, 1);
    chest->PlaceItem(*bar, 0, 2);
    Press(CellCentre(*chest, 0, 2));
    // The bar covers the coin and the key together. With a single item below, a swap might be
    // possible and the colour could be green.
    MoveTo(CellCentre(*grid, 0, 0) + Vec2(72.5f, 0));
    EXPECT_TRUE(highlighter->gameObject()->activeSelf());
    EXPECT_EQ(highlighter->color, controller->inventoryHighlight->refusedColor);
    // The highlight asks the same question as the drop while the pointer moves. The message may
    // appear only on the release, as the two checks around it show.
    EXPECT_FALSE(Log::ContainsAny("Multiple different items")) << "the preview must not log";
    Release();
    EXPECT_TRUE(Log::ContainsAny("Multiple different items"));
    EXPECT_TRUE(Covers(*chest, *bar, 0, 2));
}

TEST_F(InventoryControllerTest, ATouchDragDrawsTheItemAboveTheFingerAndLandsWhereItIsDrawn) {
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 0, 0);
    // The coin's centre is drawn above the finger by the controller's lift plus half a cell. The
    // finger therefore aims that far below the target cell, and the drop has to follow the drawn
    // item and not the finger.
    float lift = controller->touchLift + 72.5f;
    Vec2 finger = CellCentre(*chest, 1, 1) - Vec2(0, lift);
    Input::BeginTouch(0, CentreOf(*coin));
    runner.Step();
    for (int i = 1; i <= 4; ++i) {
        // The coin's position is read anew in each round and moves with the drag, so the steps are
        // uneven. The last one has a factor of 1 and still ends exactly on `finger`.
        Input::MoveTouch(0, CentreOf(*coin) + (finger - CentreOf(*coin)) * (i / 4.0f));
        runner.Step();
    }
    EXPECT_NEAR(CentreOf(*coin).y, finger.y + lift, 0.01f);
    Input::EndTouch(0, finger);
    runner.Step();
    EXPECT_TRUE(Covers(*chest, *coin, 1, 1));
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end"}));
}

TEST_F(InventoryControllerTest, ADragPastTheScreenEdgeStaysOnScreenAndGoesBackOnRelease) {
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 2, 2);
    Press(CentreOf(*coin));
    MoveTo({2300, -200});
    // The pointer is at (2300, −200), but the item's centre is held at the bottom right corner of
    // the screen.
    EXPECT_EQ(CentreOf(*coin), Vec2(1920, 0));
    Release();
    EXPECT_TRUE(Covers(*grid, *coin, 2, 2));
    EXPECT_TRUE(Log::ContainsAny("Invalid drop location"));
}

TEST_F(InventoryControllerTest, ADragWhosePointerVanishesWithoutAReleaseGoesBack) {
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 2, 2);
    Press(CentreOf(*coin));
    MoveTo(CellCentre(*chest, 0, 0));
    // No release is sent for the mouse, so the drag must end when its pointer goes away. The real
    // release further down then finds nothing to drop and adds no event.
    Input::BeginTouch(3, {100, 100});  // the mouse's pointer is dropped for the finger's
    runner.Step();
    EXPECT_TRUE(Covers(*grid, *coin, 2, 2));
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end"}));
    Input::EndTouch(3, {100, 100});
    Release();
    EXPECT_TRUE(Covers(*grid, *coin, 2, 2));
    EXPECT_EQ(drags.size(), 2u);
}

TEST_F(InventoryControllerTest, ATurnDuringADragKeepsTheItemInTheHand) {
    InventoryItem* bar = PlaceNew("Bar", 2, 1, 0, 0);
    // With nothing in the hand there is nothing to turn, and the call reports that.
    EXPECT_FALSE(controller->RotateItem());
    Press(CellCentre(*grid, 0, 0));
    MoveTo(CellCentre(*chest, 1, 0));
    EXPECT_TRUE(controller->RotateItem());
    EXPECT_TRUE(bar->rotated);
    EXPECT_EQ(bar->transform()->parent(), canvas->transform());
    // After the turn the bar is 1 × 2, so its centre lies half a cell below the centre of its top
    // cell (1, 1).
    MoveTo(CellCentre(*chest, 1, 1) + Vec2(0, -72.5f), 2);
    Release();
    EXPECT_TRUE(bar->rotated);
    EXPECT_TRUE(Covers(*chest, *bar, 1, 1));
}

// ---- the quick move ----

TEST_F(InventoryControllerTest, ADoubleClickMovesAnItemToTheOtherSideTurnedWhenOnlyThatFits) {
    // The chest is full but for its last column, where a 3 × 1 bar fits only turned.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) chest->PlaceItem(*MakeItem("Filler", 1, 1), x, y);
    }
    InventoryItem* bar = PlaceNew("Bar", 3, 1, 0, 1);
    // Each click takes two frames, so the second follows quickly enough to count as a double click
    // and not as two taps.
    for (int click = 0; click < 2; ++click) {
        Press(CellCentre(*grid, 1, 1));
        Release();
    }
    EXPECT_TRUE(bar->rotated);
    EXPECT_TRUE(Covers(*chest, *bar, 2, 0));
    // The first click of the pair is a tap by itself; it must not leave the tooltip open for an
    // item that has moved away.
    EXPECT_FALSE(TooltipOpen());
    for (int click = 0; click < 2; ++click) {
        Press(CellCentre(*chest, 2, 1));
        Release();
    }
    // The way back finds an empty grid, so the bar lands in its first cell and not in row 1, where
    // it began. Covers uses the current size and so accepts either orientation.
    EXPECT_TRUE(Covers(*grid, *bar, 0, 0));
    EXPECT_TRUE(drags.empty());
}

TEST_F(InventoryControllerTest, AQuickMoveSkipsAClosedGridAndLeavesTheItemWhenNothingTakesIt) {
    // A fully transparent canvas group is how a closed panel looks to the quick move; the chest
    // stays active and has free cells.
    chest->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    InventoryItem* coin = PlaceNew("Coin", 1, 1, 0, 0);
    // Removes the "placed" entry of the setup. The list must then stay empty, so a failed move may
    // not take the item out and put it back.
    events.clear();
    EXPECT_FALSE(controller->QuickMove(*coin));
    EXPECT_TRUE(Covers(*grid, *coin, 0, 0));
    EXPECT_TRUE(events.empty());
}

// ---- developer keys ----

TEST_F(InventoryControllerTest, DeveloperKeysMakeItemsThatCanBeDroppedAndPressedAgain) {
    controller->developerKeys = true;
    controller->itemTemplate = itemTemplate;
    controller->items = {MakeItemData("Gem", 1, 1)};
    Input::MoveMouse(CellCentre(*grid, 1, 1));
    runner.Step();
    Input::PressKey(Key::Q);
    runner.Step();
    Input::ReleaseKey(Key::Q);
    // The item came into the hand by a key and no button is down, so it follows the bare pointer.
    // The next press is what drops it.
    MoveTo(CellCentre(*chest, 2, 2));
    EXPECT_EQ(drags, (std::vector<std::string>{"start"}));
    Press(CellCentre(*chest, 2, 2));
    Release();
    auto* gem = chest->GetItem(2, 2);
    ASSERT_NE(gem, nullptr);
    // An item made in the hand has to end in the same state as one that was dragged, or it could
    // not be picked up again.
    EXPECT_TRUE(gem->canvasGroup->blocksRaycasts);
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end"}));
    Input::PressKey(Key::W);
    runner.Step();
    Input::ReleaseKey(Key::W);
    // The second key puts its item straight into the grid under the pointer, at the first free
    // cell; the gem in (2, 2) is not in the way.
    EXPECT_NE(chest->GetItem(0, 0), nullptr);
    EXPECT_TRUE(chest->GetItem(0, 0)->canvasGroup->blocksRaycasts);
}

TEST_F(InventoryControllerTest, DeveloperKeysAreOffUnlessOffered) {
    // The template and the item list are set, so the flag left at its default is the one thing
    // that can stop the key.
    controller->itemTemplate = itemTemplate;
    controller->items = {MakeItemData("Gem", 1, 1)};
    Input::MoveMouse(CellCentre(*grid, 1, 1));
    runner.Step();
    Input::PressKey(Key::W);
    runner.Step();
    EXPECT_EQ(grid->GetItem(0, 0), nullptr);
}

TEST_F(InventoryControllerTest, DeveloperKeysLeaveAGridAloneOnceItsPanelHides) {
    controller->developerKeys = true;
    controller->itemTemplate = itemTemplate;
    controller->items = {MakeItemData("Gem", 1, 1)};
    Input::MoveMouse(CellCentre(*grid, 1, 1));
    runner.Step();
    // The pointer does not move after this, so the grid has to be dropped as the target without
    // any new pointer position.
    grid->gameObject()->SetActive(false);  // the backpack closed under a resting pointer
    Input::PressKey(Key::W);               // and W walks forward again
    runner.Step();
    Input::ReleaseKey(Key::W);
    EXPECT_EQ(grid->GetItem(0, 0), nullptr);
}

}  // namespace
}  // namespace satchel
