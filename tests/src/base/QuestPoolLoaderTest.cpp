/*
 * Feeds JSON texts with an easy and a hard pool to the quest loader and checks both the quests it
 * builds and the exact line it reports for a faulty one. The fixture fills an item catalogue first
 * and then builds the loot tables from items looked up in it, since a quest may ask just for items
 * that exist and that a table yields. Parse runs a new loader over both and collects complaints in
 * a vector the fixture owns, so a test that parses twice clears it in between. The broken quests
 * are a table of cases, each wrapped into an otherwise valid document.
 */
#include <gtest/gtest.h>

#include "src/content/LootTableLibrary.h"
#include "src/content/QuestPoolLoader.h"
#include "src/inventory/ItemDatabase.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

// A catalogue of three items, two of which a loot table yields.
class QuestPoolLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pass is in the catalogue but gets no place in the loot table below, which makes it the
        // one item that is known yet cannot be asked for.
        items.allItems = {MakeItemData("Coin", 1, 1), MakeItemData("Statue", 2, 2),
                          MakeItemData("Pass", 1, 1)};
        // Runs after the list is filled and before the lookups by name that build the table.
        items.OnEnable();
        loot.tables = {
            {"Pouch", {{items.GetItemByName("Coin"), 1}, {items.GetItemByName("Statue"), 1}}}};
    }
    // The text is handed over directly; the path appears here because the expected messages quote
    // it.
    QuestPools Parse(const std::string& text) {
        return QuestPoolLoader(items, loot).Parse(text, "assets/quests.json", problems);
    }
    ItemDatabase items;
    LootTableLibrary loot;
    std::vector<std::string> problems;
};

TEST_F(QuestPoolLoaderTest, QuestsAreReadIntoTheirPoolsWithResolvedItems) {
    QuestPools pools = Parse(R"({"easy": [
        {"questName": "Coins", "description": "Bring coins.", "requirements": [{"item": "Coin", "amount": 3}],
         "moneyReward": 100, "contributionPointReward": 5, "buyoutCost": 150}],
        "hard": [
        {"questName": "Art", "description": "Bring art.",
         "requirements": [{"item": "Statue", "amount": 1}, {"item": "Coin", "amount": 2}],
         "moneyReward": 900, "contributionPointReward": 40, "buyoutCost": 0}]})");
    // Streams the complaints into the failure output, so an unexpected one can be read without a
    // debugger.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // Fatal checks, because the lines below index the first quest of each pool.
    ASSERT_EQ(pools.easy.size(), 1u);
    ASSERT_EQ(pools.hard.size(), 1u);
    const QuestData& easy = *pools.easy[0];
    EXPECT_EQ(easy.difficulty, QuestDifficulty::Easy);
    EXPECT_EQ(easy.requirement1.itemData, items.GetItemByName("Coin"));
    EXPECT_EQ(easy.requirement1.amount, 3);
    // A quest with a single requirement leaves the second one without an item.
    EXPECT_FALSE(easy.requirement2.itemData);
    EXPECT_EQ(easy.moneyReward, 100);
    EXPECT_EQ(easy.buyoutCost, 150);
    const QuestData& hard = *pools.hard[0];
    // This quest has a buyout cost of 0 and still raised no problem, so zero is accepted there.
    EXPECT_EQ(hard.difficulty, QuestDifficulty::Hard);
    EXPECT_EQ(hard.requirement2.itemData, items.GetItemByName("Coin"));
    EXPECT_EQ(hard.requirement2.amount, 2);
}

// The quest text is spliced into the easy array as it stands, so a case may also hold two quests
// joined by a comma, as DuplicateName does.
struct BrokenQuestCase {
    const char* name;
    const char* quest;  // one quest of the easy pool
    const char* problem;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const BrokenQuestCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenQuestTest : public QuestPoolLoaderTest,
                        public ::testing::WithParamInterface<BrokenQuestCase> {};

TEST_P(BrokenQuestTest, EachFaultIsOneLineNamingFileQuestAndField) {
    // The hard pool stays empty on purpose: it raises no complaint of its own, so the count of one
    // below belongs to the quest under test.
    Parse(std::string(R"({"hard": [], "easy": [)") + GetParam().quest + "]}");
    // One fault must not set off follow-up complaints, and the vector must have an element before
    // it is indexed.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0], GetParam().problem);
}

// Works by joining adjacent string literals, so both arguments must be literals. The commas inside
// a raw string do not split the macro arguments, because the whole literal is one token.
#define QUEST_WITH(requirements, rewards) \
    R"({"questName": "Q", "description": "D", "requirements": )" requirements R"(, )" rewards "}"
// Valid values for the three numeric fields, for cases whose fault lies elsewhere; the cases about
// rewards spell out their own.
#define REWARDS R"("moneyReward": 1, "contributionPointReward": 1, "buyoutCost": 1)"

// Positions in the messages count from zero: the only quest is easy[0], and the second quest named
// Q is the one blamed, as easy[1]. An amount of 0 is refused with a lower bound of 1, and the
// requirement list is tried with zero and three entries, just outside the accepted one or two.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenQuestTest,
    ::testing::Values(
        BrokenQuestCase{"UnknownItem", QUEST_WITH(R"([{"item": "Gold", "amount": 1}])", REWARDS),
                        "field 'item' in assets/quests.json at easy[0].requirements[0]: unknown "
                        "item 'Gold'"},
        BrokenQuestCase{"ItemNoMapYields",
                        QUEST_WITH(R"([{"item": "Pass", "amount": 1}])", REWARDS),
                        "field 'item' in assets/quests.json at easy[0].requirements[0]: no loot "
                        "table yields 'Pass'"},
        BrokenQuestCase{"ZeroAmount", QUEST_WITH(R"([{"item": "Coin", "amount": 0}])", REWARDS),
                        "field 'amount' in assets/quests.json at easy[0].requirements[0]: must be "
                        "at least 1 (is 0)"},
        BrokenQuestCase{"MissingAmount", QUEST_WITH(R"([{"item": "Coin"}])", REWARDS),
                        "field 'amount' in assets/quests.json at easy[0].requirements[0]: missing"},
        BrokenQuestCase{"NoRequirement", QUEST_WITH("[]", REWARDS),
                        "field 'requirements' in assets/quests.json at easy[0]: must hold one or "
                        "two items"},
        BrokenQuestCase{"ThreeRequirements",
                        QUEST_WITH(R"([{"item": "Coin", "amount": 1}, {"item": "Coin", "amount": 1},
                                      {"item": "Coin", "amount": 1}])",
                                   REWARDS),
                        "field 'requirements' in assets/quests.json at easy[0]: must hold one or "
                        "two items"},
        BrokenQuestCase{
            "NegativeReward",
            QUEST_WITH(R"([{"item": "Coin", "amount": 1}])",
                       R"("moneyReward": -5, "contributionPointReward": 1, "buyoutCost": 1)"),
            "field 'moneyReward' in assets/quests.json at easy[0]: must not be "
            "negative (is -5)"},
        BrokenQuestCase{"MissingBuyout",
                        QUEST_WITH(R"([{"item": "Coin", "amount": 1}])",
                                   R"("moneyReward": 1, "contributionPointReward": 1)"),
                        "field 'buyoutCost' in assets/quests.json at easy[0]: missing"},
        BrokenQuestCase{
            "UnknownField",
            QUEST_WITH(R"([{"item": "Coin", "amount": 1}])", REWARDS R"(, "reward": 3)"),
            "unknown field 'reward' in assets/quests.json at easy[0]"},
        BrokenQuestCase{
            "DuplicateName",
            QUEST_WITH(R"([{"item": "Coin", "amount": 1}])",
                       REWARDS) ", " QUEST_WITH(R"([{"item": "Coin", "amount": 1}])", REWARDS),
            "field 'questName' in assets/quests.json at easy[1]: duplicate quest name "
            "'Q'"}));

#undef QUEST_WITH
#undef REWARDS

// Both pools are empty in the first text, but only the easy one is reported.
TEST_F(QuestPoolLoaderTest, AnEmptyEasyPoolAndAMalformedFileAreReported) {
    Parse(R"({"easy": [], "hard": []})");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "field 'easy' in assets/quests.json at the top level: empty");
    // Drops the first complaint so that the next count covers the second parse alone.
    problems.clear();
    // The text breaks off inside the easy array. Only the file name is looked for in the message,
    // so the parser's own wording may vary, and the pools must come back empty.
    QuestPools pools = Parse(R"({"easy": [)");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("assets/quests.json"), std::string::npos) << problems[0];
    EXPECT_TRUE(pools.easy.empty());
}

}  // namespace
}  // namespace satchel
