#include <gtest/gtest.h>

#include <sstream>

#include "src/content/ContentCheck.h"
#include "src/content/GameContent.h"

namespace satchel {
namespace {

TEST(ContentCheckTest, PrintsEveryProblemOfTheFolderAndFails) {
    std::ostringstream out;
    EXPECT_FALSE(ContentCheck::Run(SATCHEL_FIXTURES "/inventory/content", out));
    EXPECT_EQ(out.str(),
              "item 'Coin': icon file 'assets/art/coin.png' does not exist\n"
              "item 'Pebble' has no icon\n");
    // The weapon model name was resolved to a real template.
    EXPECT_TRUE(GameContent::Items().database.GetItemByName("Pistol")->weaponModelTemplate);
}

TEST(ContentCheckTest, ShippedAssetsAreSound) {
    std::ostringstream out;
    EXPECT_TRUE(ContentCheck::Run(SATCHEL_SOURCE_DIR "/assets", out)) << out.str();
    EXPECT_GE(GameContent::Items().database.allItems.size(), 40u);
}

}  // namespace
}  // namespace satchel
