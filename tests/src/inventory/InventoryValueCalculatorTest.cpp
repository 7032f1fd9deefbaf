/*
 * Checks the sum of item values over the backpack grids and the label that shows it. The
 * calculator receives three grids, one of them flagged as a safe box, which it must leave out of
 * both the sum and the clearing. Placing or picking up an item has to update the label without any
 * call from the test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "src/inventory/InventoryValueCalculator.h"
#include "tests/src/inventory/GridFixture.h"

namespace satchel {
namespace {

class InventoryValueCalculatorTest : public GridFixture {
protected:
    // Adds a 4 × 2 and a 3 × 3 grid to the fixture's own. The calculator's fields are filled
    // before the frame runs, since that frame is what first writes the label.
    void SetUp() override {
        GridFixture::SetUp();
        rig = MakeGrid("Rig", 4, 2);
        safe = MakeGrid("Safe", 3, 3);
        safe->isSafeBoxGrid = true;
        label = GameObject::CreateWith<RectTransform>("Label", canvas->transform())
                    ->AddComponent<Text>();
        value = GameObject::Create("Value")->AddComponent<InventoryValueCalculator>();
        value->backpackGrids = {grid, rig, safe};
        value->totalValueText = label;
        runner.Step();
    }
    // Names the item after its worth, so two items worth 50 share a name and show that counting
    // goes by item, not by name.
    InventoryItem* Worth(ItemGrid& into, int worth, int width, int height, int x, int y) {
        auto data = MakeItemData("Worth" + std::to_string(worth), width, height);
        data->value = worth;
        InventoryItem* item = MakeItem(data->itemName, width, height);
        item->Set(data);
        into.PlaceItem(*item, x, y);
        return item;
    }

    ItemGrid* rig = nullptr;
    ItemGrid* safe = nullptr;
    Text* label = nullptr;
    InventoryValueCalculator* value = nullptr;
};

// The sum is 50 + 50 + 30 = 130. The crate covers four cells but adds its 30 once, and lifting it
// by its far corner (3, 1) removes the whole 30.
TEST_F(InventoryValueCalculatorTest, CountsEachItemOnceWhateverItCoversAndNeverTheSafeBox) {
    EXPECT_EQ(label->text(), "当前价值: 0");
    Worth(*grid, 50, 1, 1, 0, 0);
    Worth(*grid, 50, 1, 1, 1, 0);
    InventoryItem* crate = Worth(*rig, 30, 2, 2, 2, 0);
    Worth(*safe, 1000, 1, 1, 0, 0);
    EXPECT_EQ(label->text(), "当前价值: 130");
    rig->PickUpItem(3, 1);
    EXPECT_EQ(label->text(), "当前价值: 100");
    rig->PlaceItem(*crate, 0, 0);
    EXPECT_EQ(value->GetTotalValue(), 130);
}

// The rig holds nothing here and is still logged as emptied.
TEST_F(InventoryValueCalculatorTest, ClearingEmptiesTheBackpackButNotTheSafeBox) {
    Worth(*grid, 50, 1, 1, 0, 0);
    Worth(*safe, 1000, 1, 1, 0, 0);
    value->ClearBackpackGrids();
    EXPECT_EQ(value->GetTotalValue(), 0);
    EXPECT_NE(safe->GetItem(0, 0), nullptr);
    EXPECT_TRUE(Log::Contains("已清空网格: Rig"));
    EXPECT_FALSE(Log::ContainsAny("已清空网格: Safe"));
    value->ForceRefreshUI();
    EXPECT_EQ(label->text(), "当前价值: 0");
}

TEST_F(InventoryValueCalculatorTest, AMissingLabelIsReportedAndTheSumStillComputed) {
    Worth(*grid, 70, 1, 1, 0, 0);
    value->totalValueText = nullptr;
    value->UpdateTotalValueDisplay();
    EXPECT_TRUE(Log::ContainsAny("totalValueText"));
    EXPECT_EQ(value->GetTotalValue(), 70);
}

}  // namespace
}  // namespace satchel
