/*
 * Checks the lookup of item data by name and of colours by rarity. The database answers from an
 * index that OnEnable builds out of `allItems`, so a changed list takes effect at the next
 * OnEnable.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "src/inventory/ItemDatabase.h"
#include "src/inventory/RarityColorManager.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

// The null entry comes first, so building the index must step over it to reach the rest. Names
// match by exact case.
TEST(ItemDatabaseTest, FirstEntryOfANameWinsAndEmptyEntriesAreSkipped) {
    ItemDatabase database;
    auto first = MakeItemData("金条", 1, 1);
    auto second = MakeItemData("金条", 2, 2);
    database.allItems = {nullptr, first, second, MakeItemData("Bread", 1, 1)};
    database.OnEnable();
    EXPECT_EQ(database.GetItemByName("金条"), first);
    EXPECT_NE(database.GetItemByName("Bread"), nullptr);
    EXPECT_EQ(database.GetItemByName("bread"), nullptr);
    EXPECT_EQ(database.GetItemByName(""), nullptr);
}

TEST(ItemDatabaseTest, EnablingAgainRebuildsTheIndex) {
    ItemDatabase database;
    database.allItems = {MakeItemData("Old", 1, 1)};
    database.OnEnable();
    database.allItems = {MakeItemData("New", 1, 1)};
    database.OnEnable();
    EXPECT_EQ(database.GetItemByName("Old"), nullptr);
    EXPECT_NE(database.GetItemByName("New"), nullptr);
}

// Uncommon is the second rarity and finds the second colour with its alpha of 0.5 intact;
// Legendary lies beyond the two entries.
TEST(RarityColorManagerTest, RarityPastTheListIsOpaqueWhiteAndASecondCopyGoes) {
    // There is no fixture here, so engine state left by earlier tests, such as a living Instance,
    // has to be reset by hand.
    ResetEngineState();
    auto* colors = GameObject::Create("Colours")->AddComponent<RarityColorManager>();
    colors->rarityColors = {Color(0.5f, 0.5f, 0.5f), Color(0, 1, 0, 0.5f)};
    auto* copy = GameObject::Create("Copy")->AddComponent<RarityColorManager>();
    // Taken while the copy lives: a Ref turns false once its object is destroyed, whereas the raw
    // pointer could no longer be used.
    Ref<GameObject> copyObject = copy->gameObject();
    HeadlessRunner().Step();
    EXPECT_EQ(RarityColorManager::Instance.get(), colors);
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(colors->GetColor(ItemRarity::Uncommon), Color(0, 1, 0, 0.5f));
    EXPECT_EQ(colors->GetColor(ItemRarity::Legendary), Color::white());
}

}  // namespace
}  // namespace satchel
