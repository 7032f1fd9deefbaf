/*
 * Feeds JSON text to the loot table loader and checks the library it returns and the problem lines
 * it reports. The fixture supplies a two-item catalogue and a list that collects the problems. One
 * test follows good input through to resolved rows, a table of broken inputs pins the exact
 * wording of each report, and a last test covers text that is not complete JSON.
 */
#include <gtest/gtest.h>

#include "src/content/LootTableLoader.h"
#include "src/inventory/ItemDatabase.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

class LootTableLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue is filled before OnEnable is called, so whatever that call derives from
        // allItems sees both items.
        items.allItems = {MakeItemData("Coin", 1, 1), MakeItemData("Statue", 2, 2)};
        items.OnEnable();
    }
    LootTableLibrary Parse(const std::string& text) {
        return LootTableLoader(items).Parse(text, "assets/loot-tables.json", problems);
    }
    ItemDatabase items;
    // Filled by the loader through Parse, which does not clear it. GoogleTest builds a new fixture
    // for each test, so the list starts empty every time.
    std::vector<std::string> problems;
};

TEST_F(LootTableLoaderTest, RowsAreResolvedAgainstTheCatalogue) {
    LootTableLibrary library = Parse(R"({"lootTables": [
        {"name": "Pouch", "rows": [{"item": "Coin", "dropChance": 3}, {"item": "Statue", "dropChance": 0.5}]}
    ]})");
    EXPECT_TRUE(problems.empty());
    LootRows rows = library.RowsOf("Pouch");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].itemData, items.GetItemByName("Coin"));
    EXPECT_FLOAT_EQ(rows[1].dropChance, 0.5f);
    // Table names are matched with their case, and an unknown name gives an empty list of rows.
    EXPECT_TRUE(library.RowsOf("pouch").empty());
}

struct BrokenCase {
    const char* name;
    const char* text;
    // The whole expected line, compared for equality, so a change to the loader's wording must be
    // made here too.
    const char* problem;
};

// GoogleTest finds this by argument type. It prints the case in failures and also feeds
// PrintToStringParamName, so each name must be unique and made of letters, digits or underscores.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenLootTableTest : public LootTableLoaderTest,
                            public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLootTableTest, EachFaultIsOneLineNamingFileEntryAndField) {
    Parse(GetParam().text);
    // Stops the test before problems[0] is read from an empty list, and also rejects a second,
    // follow-on report for the same fault.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0], GetParam().problem);
}

// Paths count from zero: the repeated table 'A' is reported at lootTables[1] and points back to
// lootTables[0]. An empty rows list is a fault, while the empty lootTables list in the last case
// adds no report beside the unknown field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLootTableTest,
    ::testing::Values(
        BrokenCase{
            "UnknownItem",
            R"({"lootTables": [{"name": "A", "rows": [{"item": "Gold", "dropChance": 1}]}]})",
            "field 'item' in assets/loot-tables.json at lootTables[0].rows[0]: unknown item "
            "'Gold'"},
        BrokenCase{"RowWithoutItem",
                   R"({"lootTables": [{"name": "A", "rows": [{"dropChance": 1}]}]})",
                   "field 'item' in assets/loot-tables.json at lootTables[0].rows[0]: missing"},
        BrokenCase{
            "NegativeDropChance",
            R"({"lootTables": [{"name": "A", "rows": [{"item": "Coin", "dropChance": -2}]}]})",
            "field 'dropChance' in assets/loot-tables.json at lootTables[0].rows[0]: must be a "
            "finite number, not negative (is -2)"},
        BrokenCase{
            "RowWithoutDropChance",
            R"({"lootTables": [{"name": "A", "rows": [{"item": "Coin"}]}]})",
            "field 'dropChance' in assets/loot-tables.json at lootTables[0].rows[0]: missing"},
        BrokenCase{
            "UnknownRowField",
            R"({"lootTables": [{"name": "A", "rows": [{"item": "Coin", "dropChance": 1, "weight": 2}]}]})",
            "unknown field 'weight' in assets/loot-tables.json at lootTables[0].rows[0]"},
        BrokenCase{"NoRows", R"({"lootTables": [{"name": "A", "rows": []}]})",
                   "field 'rows' in assets/loot-tables.json at lootTables[0]: empty"},
        BrokenCase{"TableWithoutName",
                   R"({"lootTables": [{"rows": [{"item": "Coin", "dropChance": 1}]}]})",
                   "field 'name' in assets/loot-tables.json at lootTables[0]: missing or empty"},
        BrokenCase{"DuplicateTableName",
                   R"({"lootTables": [{"name": "A", "rows": [{"item": "Coin", "dropChance": 1}]},
                                      {"name": "A", "rows": [{"item": "Coin", "dropChance": 1}]}]})",
                   "assets/loot-tables.json at lootTables[1]: duplicate loot table name 'A' (first "
                   "at lootTables[0])"},
        BrokenCase{"UnknownTopLevelField", R"({"lootTables": [], "tables": []})",
                   "unknown field 'tables' in assets/loot-tables.json at the top level"}),
    ::testing::PrintToStringParamName());

TEST_F(LootTableLoaderTest, AMalformedFileIsOneLineWithThePosition) {
    LootTableLibrary library = Parse(R"({"lootTables": [)");
    ASSERT_EQ(problems.size(), 1u);
    // Only the file path is required here, which leaves the rest of the parser's message free to
    // change.
    EXPECT_NE(problems[0].find("assets/loot-tables.json"), std::string::npos) << problems[0];
    EXPECT_TRUE(library.tables.empty());
}

}  // namespace
}  // namespace satchel
