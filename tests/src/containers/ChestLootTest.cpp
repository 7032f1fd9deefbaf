/*
 * Checks how a chest draws items by weight, lays them out cell by cell and keeps its contents once
 * drawn, and how a safe box treats a badly formed fixed password. The loot tests call the chest's
 * methods directly and run no frames. The password cases build their own chest and run one frame,
 * because the format is checked during start-up.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "src/containers/ChestController.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

class ChestLootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset precedes the chest, so the chest belongs to the fresh state the test runs in.
        ResetEngineState();
        chest = GameObject::Create("Chest")->AddComponent<ChestController>();
    }
    // Keeps the order of the contents list, so comparing the result checks the order of placement
    // as well as the cells.
    std::vector<Vec2Int> Places() const {
        std::vector<Vec2Int> places;
        for (const ChestItemState& entry : chest->chestContents) places.push_back(entry.position);
        return places;
    }
    ChestController* chest = nullptr;
    std::shared_ptr<ItemData> small = MakeItemData("Coin", 1, 1);
    std::shared_ptr<ItemData> square = MakeItemData("Statue", 2, 2);
};

TEST_F(ChestLootTest, ThreeDrawsOfOneSmallItemFillTheTopRowFromTheLeft) {
    chest->lootTable = {{small, 1.0f}};
    // Equal bounds take the chance out of the number of draws, and a single row in the table takes
    // it out of the choice.
    chest->minItems = chest->maxItems = 3;
    chest->GenerateLootData();
    EXPECT_TRUE(chest->hasBeenGenerated);
    EXPECT_EQ(Places(), (std::vector<Vec2Int>{{0, 0}, {1, 0}, {2, 0}}));
    for (const ChestItemState& entry : chest->chestContents) EXPECT_FALSE(entry.isRotated);
}

TEST_F(ChestLootTest, ALateLargeItemFindsNoRoomWhileASmallOneAfterItStillFits) {
    // The chest is four cells wide and two high. Four coins fill the top row, the 2 by 2 statue
    // needs two free rows and is skipped with a warning, and the last coin still lands at 0,1.
    chest->LayOutCandidates({small, small, small, small, square, small});
    EXPECT_EQ(Places(), (std::vector<Vec2Int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}));
    EXPECT_TRUE(Log::Contains("箱子空间不足，无法为物品 'Statue' 找到位置。", LogLevel::Warning));
}

TEST_F(ChestLootTest, AnItemWiderThanTheChestIsNeverPlaced) {
    // Five cells exceed the width of four, and turned the item would need five rows where there
    // are two, so it fits neither way.
    chest->LayOutCandidates({MakeItemData("Rifle", 5, 1)});
    EXPECT_TRUE(chest->chestContents.empty());
    EXPECT_EQ(Log::Count("箱子空间不足"), 1);
}

TEST_F(ChestLootTest, ZeroWeightsGiveAGeneratedEmptyChestAndAnEmptyTableNoGenerationAtAll) {
    // A table whose weights are all zero still counts as generated, with nothing inside; a chest
    // without table rows, below, keeps its flag unset.
    chest->lootTable = {{small, 0.0f}, {square, 0.0f}};
    chest->GenerateLootData();
    EXPECT_TRUE(chest->hasBeenGenerated);
    EXPECT_TRUE(chest->chestContents.empty());

    auto* bare = GameObject::Create("Bare")->AddComponent<ChestController>();
    bare->GenerateLootData();
    EXPECT_FALSE(bare->hasBeenGenerated);
    EXPECT_TRUE(bare->chestContents.empty());
}

TEST_F(ChestLootTest, WeightsDecideTheDrawAndAZeroRowIsNeverDrawn) {
    auto rare = MakeItemData("Rare", 1, 1);
    // The weights add up to 4, so 4000 draws should give about 1000 coins, 1000 statues and 2000
    // times nothing; a row without an item is a deliberate blank.
    chest->lootTable = {{small, 1.0f}, {rare, 0.0f}, {square, 1.0f}, {nullptr, 2.0f}};
    // A fixed seed makes the counts the same on each run.
    Random::InitState(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        // A missing row and a row without an item are both counted as nothing.
        const LootItem* row = chest->ChooseRandomLootItem();
        ++drawn[row && row->itemData ? row->itemData->itemName : "nothing"];
    }
    // Uses count because indexing the map would insert the name. The tolerances below are more
    // than four standard deviations, which are about 27 for a quarter share and 32 for a half.
    EXPECT_EQ(drawn.count("Rare"), 0u);
    EXPECT_NEAR(drawn["Coin"], 1000, 120);
    EXPECT_NEAR(drawn["Statue"], 1000, 120);
    EXPECT_NEAR(drawn["nothing"], 2000, 150);
}

TEST_F(ChestLootTest, ASecondUseKeepsWhatTheWindowWroteBack) {
    chest->lootTable = {{small, 1.0f}};
    chest->minItems = chest->maxItems = 2;
    chest->InteractWithChest();  // no window in this scene: drawn, but nothing opens
    EXPECT_TRUE(
        Log::Contains("找不到 PlayerChestUIManager！请确保场景中存在该对象。", LogLevel::Error));
    // Stands in for the window: two drawn coins are replaced by one turned statue with one item
    // revealed.
    chest->UpdateChestContents({{square, {1, 0}, true}}, 1);
    // A fresh draw here would bring back two coins and lose the progress, which the checks below
    // rule out.
    chest->InteractWithChest();
    ASSERT_EQ(chest->chestContents.size(), 1u);
    EXPECT_EQ(chest->chestContents[0].itemData, square);
    EXPECT_TRUE(chest->chestContents[0].isRotated);
    EXPECT_EQ(chest->revealProgressIndex, 1);
}

// The expected password equals the given one when the box should leave it alone.
struct PasswordCase {
    const char* name;
    const char* password;
    bool daily;
    const char* expected;
};

// The test names are built from this output, so each case name must be unique and a valid part of
// an identifier.
void PrintTo(const PasswordCase& c, std::ostream* out) {
    *out << c.name;
}

class SafeBoxPasswordFormatTest : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(SafeBoxPasswordFormatTest, AMalformedFixedPasswordIsResetBeforeTheFirstFrame) {
    // This suite does not share the fixture above, so it resets the engine itself.
    ResetEngineState();
    auto* box = GameObject::Create("SafeBox")->AddComponent<ChestController>();
    box->isSafeBox = true;
    box->useTimeBasedPassword = GetParam().daily;
    box->safeBoxPassword = GetParam().password;
    // The fields are set before this frame because it is the one in which the box checks them.
    HeadlessRunner().Step();
    EXPECT_EQ(box->safeBoxPassword, GetParam().expected);
    // A change of password and the warning must go together: the warning is required when the two
    // differ and forbidden when they are equal.
    bool reset = std::string(GetParam().password) != GetParam().expected;
    EXPECT_EQ(
        Log::Contains("保险箱 SafeBox 的静态密码格式不正确（非6位纯数字），已重置为默认密码。",
                      LogLevel::Warning),
        reset);
    // Neither the default nor the configured password may show up in a log line.
    for (const LogEntry& line : Log::captured()) {
        EXPECT_EQ(line.text.find(ChestController::defaultSafeBoxPassword), std::string::npos);
        // Searching for an empty string succeeds in any text, so that case skips the check.
        if (*GetParam().password) EXPECT_EQ(line.text.find(GetParam().password), std::string::npos);
    }
}

// Lengths of five and seven frame the required six. Full-width digits look right but are not ASCII
// digits, the leading zero shows that the password is handled as text and not as a number, and a
// box with a daily password keeps even a malformed fixed one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeBoxPasswordFormatTest,
    ::testing::Values(PasswordCase{"WithALetter", "12345a", false, "480915"},
                      PasswordCase{"FiveDigits", "12345", false, "480915"},
                      PasswordCase{"SevenDigits", "1234567", false, "480915"},
                      PasswordCase{"Empty", "", false, "480915"},
                      PasswordCase{"FullWidthDigits", "１２３４５６", false, "480915"},
                      PasswordCase{"LeadingZeroKept", "012345", false, "012345"},
                      PasswordCase{"DailyPasswordLeftAlone", "abc", true, "abc"}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace satchel
