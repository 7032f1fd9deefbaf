/*
 * Drops a 1 by 1 item worth 40 on a sell zone and checks the money, the grid cell, the zone's
 * colour and the log. The one test body runs once per SaleCase; the case sets the item's two
 * flags, and the expected outcome is worked out from them. The fixture creates the player's stats
 * before the zone.
 */
#include <gtest/gtest.h>

#include "src/game/PlayerStats.h"
#include "src/inventory/SellZone.h"
#include "tests/src/inventory/DragFixture.h"

namespace satchel {
namespace {

// The name serves as item name, as part of the expected message and as test name suffix, so it
// must be unique and made of letters and digits.
struct SaleCase {
    const char* name;
    bool sellable;
    bool special;
    const char* logged;
};

// GoogleTest finds this overload by argument type and prints the case by name instead of dumping
// its bytes.
void PrintTo(const SaleCase& c, std::ostream* out) {
    *out << c.name;
}

class SellZoneTest : public DragFixture, public ::testing::WithParamInterface<SaleCase> {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        stats = GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
        auto* area = GameObject::CreateWith<RectTransform>("SellZone", canvas->transform())
                         ->AddComponent<Image>();
        area->rectTransform()->SetSizeDelta({300, 200});
        area->transform()->SetPosition({960, 900, 0});
        area->color = Color(0.3f, 0.3f, 0.3f, 1.0f);
        zone = area->gameObject()->AddComponent<SellZone>();
        runner.Step();
    }

    PlayerStats* stats = nullptr;
    SellZone* zone = nullptr;
};

TEST_P(SellZoneTest, BuysWhatMayBeSoldAndReturnsToItsColour) {
    const SaleCase& sale = GetParam();
    auto data = MakeItemData(sale.name, 1, 1);
    data->value = 40;
    data->isSellable = sale.sellable;
    data->isSpecial = sale.special;
    InventoryItem* item = MakeItem(sale.name, 1, 1);
    item->Set(data);
    grid->PlaceItem(*item, 1, 1);
    // Read before the drag, so the test compares the change and does not depend on the starting
    // balance.
    int money = stats->Money();
    Press(CentreOf(*item));
    MoveTo({960, 900});
    EXPECT_EQ(zone->sellZoneImage->color, zone->highlightColor);
    Release();
    runner.Step();
    // Being special overrides being sellable: Gold adds 40 and empties cell (1, 1), while Map and
    // Relic add 0 and must be back in that cell after the drop.
    bool sold = sale.sellable && !sale.special;
    EXPECT_EQ(stats->Money(), money + (sold ? 40 : 0));
    EXPECT_EQ(grid->GetItem(1, 1) != nullptr, !sold);
    // The highlight seen while hovering must be gone whether or not the sale went through.
    EXPECT_EQ(zone->sellZoneImage->color, zone->originalColor);
    EXPECT_TRUE(Log::Contains("一个物品被拖放到了售卖区域！"));
    EXPECT_TRUE(Log::ContainsAny(sale.logged)) << sale.logged;
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end"}));
}

// Each refusal has its own message. Relic is marked sellable, so only its special flag can be what
// stops the sale.
INSTANTIATE_TEST_SUITE_P(
    Items, SellZoneTest,
    ::testing::Values(
        SaleCase{"Gold", true, false, "<color=green>成功售卖 'Gold'，获得 $40！</color>"},
        SaleCase{"Map", false, false, "<color=orange>物品 'Map' 无法被售卖！</color>"},
        SaleCase{"Relic", true, true, "<color=orange>特殊物品 'Relic' 无法被售卖！</color>"}),
    [](const ::testing::TestParamInfo<SaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace satchel
