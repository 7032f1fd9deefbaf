/*
 * Exercises an inventory item on its own and inside the 3 × 3 grid that GridFixture supplies:
 * taking on item data, changing reveal state and turning. Set copies looks, size and ammunition
 * from the data onto the item, while Rotate behaves differently depending on whether the item lies
 * in a grid. The turning tests read the shared `events` list, which the fixture fills with grid
 * events, so the order of removal, placement and turn can be compared as one sequence. They clear
 * that list after arranging the grid, as each earlier placement has left an entry too.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/src/inventory/GridFixture.h"

namespace satchel {
namespace {

class InventoryItemTest : public GridFixture {
protected:
    /// Notes each turn in a grid among the grid events.
    void RecordTurns(InventoryItem& item) {
        item.OnRotatedInGrid.Subscribe(item, [this](InventoryItem* turned) {
            events.push_back("turned " + turned->ObjectName());
        });
    }
};

float TurnDegrees(const InventoryItem& item) {
    return item.transform()->localEulerAngles().z;
}

// The item is already turned when Set runs, yet its rectangle must be 3 × 145 = 435 wide and 145
// high: the turn lives in the transform's angle, so swapping the sides here would apply it twice.
// An ammunition count of -1 means none stored yet, and Set replaces it with the full magazine of
// 30.
TEST_F(InventoryItemTest, SetTintsByRarityKeepingAlphaAndSizesToTheUnturnedFootprint) {
    auto data = MakeItemData("Rifle", 3, 1, ItemType::Firearm);
    data->rarity = ItemRarity::Uncommon;
    data->maxAmmo = 30;
    data->itemIcon = "art/items/rifle.png";
    InventoryItem* item = MakeItem("Rifle", 1, 1);
    item->rotated = true;
    item->currentAmmo = -1;
    item->Set(data);
    EXPECT_EQ(item->background->color, Color(0, 1, 0, 0.85f));
    EXPECT_EQ(item->itemIconImage->sprite, "art/items/rifle.png");
    EXPECT_EQ(item->currentAmmo, 30);
    EXPECT_EQ(item->rectTransform()->sizeDelta(), Vec2(435, 145));
    EXPECT_TRUE(Log::Contains(
        "成功为物品 'Rifle' (稀有度: Uncommon) 设置背景颜色为 RGBA(0.000, 1.000, 0.000, 0.850)"));
}

// A count of 4 is kept because it is not the negative marker, so calling Set again on a used
// weapon does not refill it.
TEST_F(InventoryItemTest, StoredAmmunitionSurvivesSetAndRarityPastTheTableIsWhite) {
    auto data = MakeItemData("Pistol", 2, 1, ItemType::Firearm);
    data->maxAmmo = 15;
    data->rarity = ItemRarity::Legendary;
    InventoryItem* item = MakeItem("Pistol", 1, 1);
    item->currentAmmo = 4;
    item->Set(data);
    EXPECT_EQ(item->currentAmmo, 4);
    EXPECT_EQ(item->background->color, Color(1, 1, 1, 0.85f));
}

TEST_F(InventoryItemTest, SetWithoutAColourTableReportsAndLeavesTheColour) {
    // The manager has to be gone before MakeItem, because the error is expected from the Set that
    // runs while the item is being made.
    DestroyImmediate(RarityColorManager::Instance->gameObject());
    InventoryItem* item = MakeItem("Coin", 1, 1);
    EXPECT_EQ(item->background->color, Color(1, 1, 1, 0.85f));
    EXPECT_TRUE(
        Log::Contains("<color=red>[InventoryItem.Set]</color> 尝试为 'Coin' "
                      "设置颜色失败：RarityColorManager.Instance 为空！",
                      LogLevel::Error));
}

TEST_F(InventoryItemTest, OnlyARevealedItemShowsItsIconAndTakesThePointer) {
    InventoryItem* item = MakeItem("Coin", 1, 1);
    runner.Step();
    using State = InventoryItem::RevealState;
    for (State state : {State::Unrevealed, State::Revealing, State::Revealed}) {
        item->SetRevealState(state);
        EXPECT_EQ(item->GetCurrentState(), state);
        EXPECT_EQ(item->unrevealedVisuals->activeSelf(), state == State::Unrevealed);
        EXPECT_EQ(item->revealingVisuals->activeSelf(), state == State::Revealing);
        EXPECT_EQ(item->itemIconImage->gameObject()->activeSelf(), state == State::Revealed);
        EXPECT_EQ(item->canvasGroup->blocksRaycasts, state == State::Revealed);
        EXPECT_EQ(item->canvasGroup->interactable, state == State::Revealed);
    }
}

// With no parent grid there is no room to check, so each call just toggles the flag and the angle;
// WIDTH() follows the flag and gives 1 for the turned 2 × 1 bar.
TEST_F(InventoryItemTest, ItemOutsideAGridOnlyFlips) {
    InventoryItem* item = MakeItem("Bar", 2, 1);
    item->Rotate();
    EXPECT_TRUE(item->rotated);
    EXPECT_NEAR(TurnDegrees(*item), 90, 1e-3);
    EXPECT_EQ(item->WIDTH(), 1);
    item->Rotate();
    EXPECT_NEAR(TurnDegrees(*item), 0, 1e-3);
}

// Turned in place at column 2, the 1 × 3 item would need columns 2 to 4 of a grid that ends at 2.
// Shifting by -2 makes it cover columns 0 to 2. Its centre is then the middle of row 0, one cell
// (145) above the grid's centre.
TEST_F(InventoryItemTest, TallItemInTheLastColumnTurnsTwoColumnsToTheLeft) {
    InventoryItem* tall = PlaceNew("Tall", 1, 3, 2, 0);
    RecordTurns(*tall);
    events.clear();
    tall->Rotate();
    EXPECT_TRUE(tall->rotated);
    EXPECT_EQ(tall->onGridPositionX, 0);
    EXPECT_EQ(tall->onGridPositionY, 0);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(grid->GetItem(x, 0), tall);
    // A cell that was covered before the turn must be free again.
    EXPECT_EQ(grid->GetItem(2, 1), nullptr);
    EXPECT_NEAR(TurnDegrees(*tall), 90, 1e-3);
    EXPECT_EQ(tall->transform()->localPosition(), Vec3(0, 145, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"removed Tall from Grid", "placed Tall in Grid",
                                                "turned Tall"}));
    EXPECT_TRUE(Log::Contains("智能旋转成功！偏移: (-2, 0)"));
}

// A turned bar needs one whole column, and the bars in rows 0 and 2 block all three columns. The
// item is lifted before the search, so failure still raises a removal and a placement, but no turn
// event.
TEST_F(InventoryItemTest, TurnWithoutRoomPutsTheItemBackUnturned) {
    InventoryItem* bar = PlaceNew("Bar", 3, 1, 0, 1);
    PlaceNew("Top", 3, 1, 0, 0);
    PlaceNew("Bottom", 3, 1, 0, 2);
    RecordTurns(*bar);
    events.clear();
    bar->Rotate();
    EXPECT_FALSE(bar->rotated);
    EXPECT_NEAR(TurnDegrees(*bar), 0, 1e-3);
    EXPECT_EQ(grid->GetItem(1, 1), bar);
    EXPECT_EQ(events, (std::vector<std::string>{"removed Bar from Grid", "placed Bar in Grid"}));
    EXPECT_TRUE(Log::Contains("<color=orange>[Rotate]</color> 物品 'Bar' 旋转失败：空间绝对不足！",
                              LogLevel::Warning));
}

}  // namespace
}  // namespace satchel
