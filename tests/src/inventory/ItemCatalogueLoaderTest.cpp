/*
 * Checks how a JSON item catalogue becomes a database and a rarity colour table, and how faults in
 * it are told. Load takes the path to open, a name to use in messages and a list for the problems,
 * while Parse takes the text itself. A fault does not stop the reading: the rest is still checked,
 * and a catalogue comes back beside the list of problems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/content/ItemCatalogueLoader.h"
#include "src/inventory/ItemData.h"

namespace satchel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Stands in for the real weapon models by knowing one name, "pistol"; any other name gives no
// template, which is how 'cannon' becomes a reported problem. The builder may return null because
// these tests read the template's name and never build from it.
ItemCatalogueLoader LoaderWithPistol() {
    return ItemCatalogueLoader([](std::string_view name) -> std::optional<Template> {
        if (name != "pistol") return std::nullopt;
        return Template("pistol", [](Transform*) { return nullptr; });
    });
}

// The fourth colour comes with its own alpha of 128, while the other four are expected with the
// default alpha.
TEST(ItemCatalogueLoaderTest, ReadsEveryFieldAndKeepsDefaultsForMissingOnes) {
    std::vector<std::string> problems;
    ItemCatalogue catalogue = LoaderWithPistol().Load(
        SATCHEL_FIXTURES "/inventory/small-catalogue.json", "small-catalogue.json", problems);
    EXPECT_THAT(problems, IsEmpty());
    // Stops the test here on a wrong count, before the entries are looked up and dereferenced.
    ASSERT_EQ(catalogue.database.allItems.size(), 3u);
    auto pistol = catalogue.database.GetItemByName("手枪");
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->description, "一把手枪。");
    EXPECT_EQ(pistol->value, 800);
    EXPECT_EQ(pistol->rarity, ItemRarity::Rare);
    EXPECT_EQ(pistol->itemType, ItemType::Firearm);
    EXPECT_EQ(pistol->ammoType, "9mm");
    EXPECT_EQ(pistol->maxAmmo, 15);
    EXPECT_FLOAT_EQ(pistol->bulletDamage, 25.5f);
    EXPECT_EQ(pistol->weaponModelTemplate.name(), "pistol");
    EXPECT_EQ(pistol->width, 2);
    EXPECT_EQ(pistol->itemIcon, "icons/pistol.png");
    EXPECT_FLOAT_EQ(pistol->revealTime, 1.5f);
    auto key = catalogue.database.GetItemByName("旧钥匙");
    EXPECT_TRUE(key->isSpecial);
    EXPECT_FALSE(key->isSellable);
    EXPECT_EQ(key->width, 1);
    EXPECT_EQ(key->rarity, ItemRarity::Common);
    EXPECT_TRUE(catalogue.database.GetItemByName("9mm弹药盒")->isUsable);
    EXPECT_EQ(catalogue.rarityColors,
              (std::vector<Color>{Color::FromBytes(128, 128, 128), Color::FromBytes(0, 255, 0),
                                  Color::FromBytes(0, 0, 255), Color::FromBytes(128, 0, 128, 128),
                                  Color::FromBytes(255, 165, 0)}));
}

// The file opened is the fixture, but the messages must carry the second argument,
// "assets/items.json".
TEST(ItemCatalogueLoaderTest, BrokenCatalogueReportsEveryProblemOnItsOwnLine) {
    std::vector<std::string> problems;
    ItemCatalogue catalogue = LoaderWithPistol().Load(
        SATCHEL_FIXTURES "/inventory/broken-catalogue.json", "assets/items.json", problems);
    const std::string in = " in assets/items.json at ";
    // The order of the lines is free, but one missing, extra or reworded line fails the test. A
    // single entry can yield several: items[4] breaks all four firearm rules, and the name of
    // items[7] is reported both as not a text and as missing. The 'Rifle' line needs the whole
    // catalogue, since it compares a firearm's calibre with those of all ammunition items. The
    // lines without `in` are wrapped in std::string because the braced list needs one element
    // type.
    EXPECT_THAT(
        problems,
        UnorderedElementsAreArray({
            "unknown field 'extra'" + in + "the top level",
            "field 'Uncommon'" + in + "rarityColors: 'green' is not a colour like #RRGGBB",
            "field 'Legendary'" + in + "rarityColors: missing",
            "unknown field 'Mythic'" + in + "rarityColors",
            "unknown field 'valeu'" + in + "items[0]",
            "field 'width'" + in + "items[1]: must be between 1 and 10 (is 0)",
            "field 'height'" + in + "items[1]: must be between 1 and 10 (is -1)",
            std::string(
                "assets/items.json at items[2]: duplicate item name 'A' (first at items[0])"),
            "field 'rarity'" + in + "items[3]: unknown value 'Shiny'",
            "field 'itemType'" + in + "items[3]: unknown value 'Food'",
            "field 'maxAmmo'" + in + "items[4]: a firearm needs a positive magazine (is 0)",
            "field 'bulletDamage'" + in + "items[4]: a firearm needs a positive damage (is 0)",
            "field 'weaponModel'" + in + "items[4]: a firearm needs a weapon model",
            "field 'ammoType'" + in + "items[4]: a firearm needs a calibre",
            "field 'ammoType'" + in + "items[5]: ammunition needs a calibre",
            "field 'weaponModel'" + in + "items[6]: unknown weapon model 'cannon'",
            "field 'itemName'" + in + "items[7]: expected a text",
            "field 'value'" + in + "items[7]: expected a 32-bit whole number",
            "field 'isSpecial'" + in + "items[7]: expected true or false",
            "field 'width'" + in + "items[7]: expected a 32-bit whole number",
            "field 'itemName'" + in + "items[7]: missing or empty",
            std::string("assets/items.json at items[8]: expected an object"),
            std::string("assets/items.json: firearm 'Rifle' takes '7.62', but no ammunition item "
                        "has that calibre"),
        }));
    // The first of two entries with one name is the one the catalogue finds.
    EXPECT_EQ(catalogue.database.GetItemByName("A")->value, 0);
}

// Three failures that leave nothing to read: broken syntax, a file that cannot be opened and valid
// JSON of the wrong shape. Clearing the list in between ties each count of one to its own case,
// and asserting it first keeps problems[0] within bounds.
TEST(ItemCatalogueLoaderTest, MalformedOrMissingFileIsOneLineNamingIt) {
    std::vector<std::string> problems;
    LoaderWithPistol().Parse("{ \"items\": [ }", "assets/items.json", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], ::testing::StartsWith("assets/items.json: malformed JSON at line 1"));
    problems.clear();
    // For a file that cannot be opened the message must contain the path, not just the name "x"
    // given for messages.
    LoaderWithPistol().Load(SATCHEL_FIXTURES "/inventory/no-such-file.json", "x", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr("no-such-file.json"));
    problems.clear();
    LoaderWithPistol().Parse("[]", "assets/items.json", problems);
    EXPECT_THAT(problems, ElementsAre("assets/items.json: expected an object with "
                                      "\"rarityColors\" and \"items\""));
}

}  // namespace
}  // namespace satchel
