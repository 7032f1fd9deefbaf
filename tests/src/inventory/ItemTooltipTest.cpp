/*
 * Checks the item tooltip: where it opens, which buttons it offers, what they do and when it
 * closes. TooltipManager holds the item that the buttons act on, so a test has to set it, or press
 * the item with the pointer, before a button can work. Selling depends on the active scene and
 * ties several objects together: the item leaves the grid, the player's money rises and the
 * backpack value drops. Positions are compared through world corners after the layout has had its
 * frames to settle.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneManager.h"
#include "src/game/PlayerStats.h"
#include "src/inventory/InventoryValueCalculator.h"
#include "tests/src/inventory/DragFixture.h"

namespace satchel {
namespace {

// Adds the player's money and a backpack value over the one grid to what DragFixture builds.
class ItemTooltipTest : public DragFixture {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        stats = GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
        auto* label = Child<Text>("Value", canvas->gameObject());
        value = GameObject::Create("Value")->AddComponent<InventoryValueCalculator>();
        value->backpackGrids = {grid};
        value->totalValueText = label;
        runner.Step();
    }
    /// Opens the item's tooltip as a click does and lets its layout settle.
    void Open(InventoryItem& item) {
        // ShowTooltip gets just the data and the rectangle, so the item itself has to be recorded
        // separately for the buttons.
        TooltipManager::Instance->itemForTooltipAction = &item;
        TooltipManager::Instance->ShowTooltip(item.data, item.rectTransform());
        runner.Step(3);
    }
    /// Makes the active scene the home base, keeping what the fixture built.
    void EnterHomeBase() {
        // Loading a scene destroys the root objects of the old one, so those the tests still point
        // to have to be marked before the load.
        for (GameObject* root :
             {canvas->gameObject(), TooltipManager::Instance->gameObject(),
              RarityColorManager::Instance->gameObject(), stats->gameObject(), value->gameObject()})
            DontDestroyOnLoad(root);
        // The scene builds nothing; its name alone is what makes the place count as the home base.
        SceneManager::Register("BaseHomeAndWorldMap", [] {});
        ASSERT_TRUE(SceneManager::LoadSceneNow("BaseHomeAndWorldMap"));
    }
    /// A usable 1 × 1 item of that worth placed in the grid, its kind adjusted first.
    InventoryItem* Priced(const char* name, int worth, int x, int y,
                          const std::function<void(ItemData&)>& adjust = {}) {
        auto data = MakeItemData(name, 1, 1);
        data->value = worth;
        data->isUsable = true;
        // Runs before Set, so the item is set up from the adjusted data.
        if (adjust) adjust(*data);
        InventoryItem* item = MakeItem(name, 1, 1);
        item->Set(data);
        grid->PlaceItem(*item, x, y);
        return item;
    }
    // Corners run clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right, 3 bottom
    // right.
    Vec2 Corner(int index) const {
        Vec3 c = tooltip->rectTransform->GetWorldCorners()[index];
        return {c.x, c.y};
    }

    PlayerStats* stats = nullptr;
    InventoryValueCalculator* value = nullptr;
};

// The panel is visible at once, but its place is checked after the frames. Its left edge meets the
// item's right edge, and three quarters of its height of 300, that is 225, rise above the item's
// top.
TEST_F(ItemTooltipTest, OpensFilledToTheRightOfTheItemAfterTwoFrames) {
    InventoryItem* coin = Priced("Coin", 120, 1, 0);
    TooltipManager::Instance->ShowTooltip(coin->data, coin->rectTransform());
    EXPECT_EQ(tooltip->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(tooltip->maskBackground->activeSelf());
    runner.Step(3);
    EXPECT_EQ(tooltip->valueText->text(), "价值: 120");
    EXPECT_TRUE(tooltip->useButton->gameObject()->activeSelf());
    EXPECT_FALSE(tooltip->sellButton->gameObject()->activeSelf()) << "not in the home base";
    Vec3 itemTopRight = coin->rectTransform()->GetWorldCorners()[2];
    EXPECT_NEAR(Corner(0).x, itemTopRight.x, 0.01f);
    EXPECT_NEAR(Corner(1).y - itemTopRight.y, 300 * 0.75f, 0.01f);
}

TEST_F(ItemTooltipTest, FlipsToTheLeftAtTheRightEdgeAndIsPushedUpAtTheBottom) {
    grid->transform()->SetPosition({1700, 100, 0});
    InventoryItem* coin = Priced("Coin", 5, 2, 2);
    Open(*coin);
    Vec3 itemTopLeft = coin->rectTransform()->GetWorldCorners()[1];
    EXPECT_NEAR(Corner(2).x, itemTopLeft.x, 0.01f);
    EXPECT_NEAR(Corner(0).y, 0.0f, 0.01f);
    EXPECT_TRUE(Log::Contains("<color=yellow>[ItemTooltip]</color> 超出右边界，翻转到左侧。"));
    EXPECT_TRUE(Log::Contains("<color=green>[ItemTooltip]</color> 触发边界修正: X偏移 0, Y偏移 "));
}

// At 2500 wide the panel cannot fit into 1920 on either side, so the left edge takes precedence
// over the right.
TEST_F(ItemTooltipTest, APanelWiderThanTheScreenEndsWithItsLeftEdgeOnScreen) {
    tooltip->rectTransform->SetSizeDelta({2500, 300});
    Open(*Priced("Coin", 5, 0, 1));
    EXPECT_NEAR(Corner(0).x, 0.0f, 0.01f);
}

TEST_F(ItemTooltipTest, SellingInTheHomeBasePaysAndLowersTheBackpackValue) {
    EnterHomeBase();
    Priced("Gold", 120, 0, 0);
    InventoryItem* vase = Priced("Vase", 80, 1, 0);
    runner.Step();
    EXPECT_EQ(value->totalValueText->text(), "当前价值: 200");
    // Brings the balance to exactly 10 whatever it started with, so the sale at 120 must end at
    // 130.
    stats->AddMoney(10 - stats->Money());
    Open(*grid->GetItem(0, 0));
    EXPECT_TRUE(tooltip->sellButton->gameObject()->activeSelf());
    tooltip->sellButton->Press();
    EXPECT_EQ(stats->Money(), 130);
    EXPECT_EQ(grid->GetItem(0, 0), nullptr);
    EXPECT_EQ(value->totalValueText->text(), "当前价值: 80");
    EXPECT_FALSE(TooltipOpen());
    EXPECT_TRUE(Log::Contains("<color=green>通过Tooltip售卖 'Gold'，获得 $120！</color>"));
    EXPECT_EQ(vase->parentGrid.get(), grid);
}

// The button is hidden, so the handler is called directly to show that it checks the item itself.
// A refusal keeps the money, the item and the open tooltip.
TEST_F(ItemTooltipTest, SpecialItemsAreNeverOfferedForSaleAndRefusedIfAskedAnyway) {
    EnterHomeBase();
    InventoryItem* relic = Priced("Relic", 500, 0, 0, [](ItemData& d) { d.isSpecial = true; });
    Open(*relic);
    EXPECT_FALSE(tooltip->sellButton->gameObject()->activeSelf());
    int before = stats->Money();
    tooltip->OnSellButtonPressed();
    EXPECT_EQ(stats->Money(), before);
    EXPECT_EQ(grid->GetItem(0, 0), relic);
    EXPECT_TRUE(Log::Contains("物品 'Relic' 无法被售卖！", LogLevel::Warning));
    EXPECT_TRUE(TooltipOpen());
}

TEST_F(ItemTooltipTest, UseReloadsFromAnAmmunitionBoxAndDoesNothingForOtherItems) {
    std::vector<InventoryItem*> reloadedWith;
    // Replaces the reload with a recorder, so the test needs no weapon.
    tooltip->reloadWithItem = [&](InventoryItem& box) { reloadedWith.push_back(&box); };
    InventoryItem* water = Priced("Water", 5, 0, 0);
    InventoryItem* box =
        Priced("Box", 5, 1, 0, [](ItemData& d) { d.itemType = ItemType::Ammunition; });
    // Both items close the tooltip and clear the recorded item; the difference is that just the
    // ammunition box reaches the reload.
    for (InventoryItem* item : {water, box}) {
        Open(*item);
        tooltip->useButton->Press();
        EXPECT_FALSE(TooltipOpen());
        EXPECT_EQ(TooltipManager::Instance->itemForTooltipAction.get(), nullptr);
    }
    EXPECT_EQ(reloadedWith, (std::vector<InventoryItem*>{box}));
    EXPECT_TRUE(Log::Contains("'使用' 按钮被点击，目标物品: Box"));
}

TEST_F(ItemTooltipTest, ClosesOnceItsItemIsOutOfSight) {
    InventoryItem* coin = Priced("Coin", 5, 0, 0);
    Open(*coin);
    ASSERT_TRUE(TooltipOpen());
    // Hiding the grid hides the coin as its child, without the coin being removed or the tooltip
    // being told.
    grid->gameObject()->SetActive(false);
    runner.Step();
    EXPECT_FALSE(TooltipOpen());
    EXPECT_EQ(TooltipManager::Instance->itemForTooltipAction.get(), nullptr);
}

TEST_F(ItemTooltipTest, ButtonsWithoutAnItemReportIt) {
    tooltip->OnUseButtonPressed();
    tooltip->OnSellButtonPressed();
    EXPECT_TRUE(
        Log::Contains("使用失败：TooltipManager 中没有记录要操作的物品！", LogLevel::Error));
    EXPECT_TRUE(
        Log::Contains("售卖失败：TooltipManager 中没有记录要操作的物品！", LogLevel::Error));
}

TEST_F(ItemTooltipTest, APressOnAnEmptyCellClosesTheTooltipAndOneOnAnItemOpensItsOwn) {
    InventoryItem* coin = Priced("Coin", 5, 0, 0);
    InventoryItem* key = Priced("Key", 7, 2, 2);
    Open(*coin);
    Press(CellCentre(*grid, 1, 1));
    Release();
    EXPECT_FALSE(TooltipOpen());
    // Opened again so that the next press goes from one item's tooltip straight to another's.
    Open(*coin);
    Press(CentreOf(*key));
    Release();
    runner.Step(3);
    EXPECT_EQ(TooltipManager::Instance->itemForTooltipAction.get(), key);
    EXPECT_EQ(tooltip->valueText->text(), "价值: 7");
}

}  // namespace
}  // namespace satchel
