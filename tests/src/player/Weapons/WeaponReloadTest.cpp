/*
 * Checks the two ways a reload starts, firing an empty gun and choosing a box with ReloadWithItem,
 * and what becomes of the box and the magazine. A reload is a timed wait: the tests look at 1
 * second, when nothing has been spent, and again at about 1.6, when it is over. The box is used up
 * and the magazine filled at the end of that wait, so a reload that is refused or broken off costs
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/src/player/Weapons/WeaponFixture.h"

namespace satchel {
namespace {

using WeaponReloadTest = WeaponFixture;

TEST_F(WeaponReloadTest, EmptyMagazineReloadsFromTheFirstMatchingBoxSpentWhenTheWaitEnds) {
    EquipNew(pistol, 1);
    Drop(AmmoBox("Shells", "12g"), backpack, 0, 0);
    // The handle turns false once the object is destroyed, so the box's fate can be asked without
    // touching a dead item. The 12g box comes earlier in the backpack and must be passed over;
    // this one covers (1, 1) and (2, 1).
    Ref<GameObject> box = Drop(AmmoBox("Nines", "9mm", 2), backpack, 1, 1)->gameObject();
    Ref<GameObject> spare = Drop(AmmoBox("MoreNines", "9mm"), backpack, 3, 1)->gameObject();
    // The last cartridge is fired without starting a reload; it takes the next pull on the empty
    // gun.
    Fire();
    EXPECT_EQ(LoadedAmmo(), 0);
    player->FireWeapon();  // empty: starts the automatic reload
    EXPECT_TRUE(player->isReloading);
    EXPECT_TRUE(Log::Contains("找到弹药 'Nines'，开始换弹..."));
    EXPECT_TRUE(Log::Contains("weaponAnimator 为空，无法播放换弹动画。", LogLevel::Warning));
    runner.Step();
    EXPECT_EQ(ammoText->text(), "Reloading...");
    player->FireWeapon();  // refused while reloading
    runner.RunFor(1.0f);
    EXPECT_EQ(LoadedAmmo(), 0);
    EXPECT_TRUE(box);
    EXPECT_NE(backpack->GetItem(1, 1), nullptr);
    runner.RunFor(0.6f);
    EXPECT_EQ(LoadedAmmo(), 15);
    EXPECT_FALSE(player->isReloading);
    EXPECT_EQ(backpack->GetItem(1, 1), nullptr);
    // The grid cell is free as soon as the wait ends, while the object itself is checked one frame
    // later.
    runner.Step();
    EXPECT_FALSE(box);
    EXPECT_TRUE(spare);
    EXPECT_TRUE(Log::Contains("<color=green>换弹完成！</color>"));
}

TEST_F(WeaponReloadTest, NoMatchingBoxLeavesTheMagazineEmptyAndTheDisplayAtZero) {
    EquipNew(pistol, 0);
    Drop(AmmoBox("Shells", "12g"), backpack);
    Fire();
    EXPECT_FALSE(player->isReloading);
    EXPECT_TRUE(Log::Contains("<color=red>换弹失败：在背包中没有找到匹配的弹药！</color>",
                              LogLevel::Error));
    EXPECT_TRUE(Log::Contains("===== 换弹流程异常终止 ====="));
    runner.Step();
    EXPECT_EQ(ammoText->text(), "0 / 15");
    EXPECT_NE(backpack->GetItem(0, 0), nullptr);
}

// The calibre is checked before the wait begins, so the wrong box is neither spent nor moved.
TEST_F(WeaponReloadTest, ChosenBoxOfAnotherCalibreIsRefusedAndKept) {
    EquipNew(pistol, 3);
    InventoryItem* shells = Drop(AmmoBox("Shells", "12g"), backpack);
    player->ReloadWithItem(shells);
    EXPECT_FALSE(player->isReloading);
    EXPECT_TRUE(Log::Contains("换弹失败：武器需要 '9mm' 但尝试使用 '12g'.", LogLevel::Warning));
    EXPECT_EQ(backpack->GetItem(0, 0), shells);
}

TEST_F(WeaponReloadTest, ChosenBoxStaysDuringTheWaitAndAnyBoxGivesExactlyOneMagazine) {
    EquipNew(pistol, 3);
    InventoryItem* box = Drop(AmmoBox("BigBox", "9mm", 2), backpack);
    Ref<GameObject> boxObject = box->gameObject();
    player->ReloadWithItem(box);
    EXPECT_TRUE(player->isReloading);
    player->ReloadWithItem(box);
    EXPECT_TRUE(Log::Contains("换弹请求被拒绝：已在换弹中。", LogLevel::Warning));
    runner.RunFor(1.0f);
    // The box is two cells wide at (0, 0), so (1, 0) is its right half; after the reload that cell
    // must be empty too.
    EXPECT_EQ(backpack->GetItem(1, 0), box);
    runner.RunFor(0.6f);
    // The box sets the magazine to its full 15 instead of adding to the 3 already loaded.
    EXPECT_EQ(LoadedAmmo(), 15);
    EXPECT_FALSE(player->isReloading);
    EXPECT_EQ(backpack->GetItem(1, 0), nullptr);
    runner.Step();
    EXPECT_FALSE(boxObject);
}

// Each request lacks one thing: the first has a good box but no gun, the second a gun but no box.
TEST_F(WeaponReloadTest, ReloadRequestsWithoutAWeaponOrWithoutABoxAreRefused) {
    InventoryItem* box = Drop(AmmoBox("Nines", "9mm"), backpack);
    player->ReloadWithItem(box);
    EXPECT_TRUE(Log::Contains("换弹失败：未装备武器。", LogLevel::Error));
    EquipNew(pistol, 3);
    player->ReloadWithItem(nullptr);
    EXPECT_TRUE(Log::Contains("换弹失败：物品不是有效弹药。", LogLevel::Error));
    EXPECT_FALSE(player->isReloading);
}

// A reload stopped because the gun left the hand costs nothing: the box stays where it lay
// and the gun keeps the cartridges it had.
struct InterruptedReloadCase {
    const char* name;
    bool automatic;      // started by firing an empty gun, else with a chosen box
    bool turnInTheSlot;  // the gun is turned in the slot, else picked up out of it
};

void PrintTo(const InterruptedReloadCase& c, std::ostream* out) {
    *out << c.name;
}

class WeaponInterruptedReloadTest : public WeaponFixture,
                                    public ::testing::WithParamInterface<InterruptedReloadCase> {};

TEST_P(WeaponInterruptedReloadTest, BoxAndMagazineStayAsTheyWere) {
    const InterruptedReloadCase& c = GetParam();
    // The automatic case starts at 0 so that the first Fire already begins the reload; the other
    // starts at 2 to show that a partly filled magazine is kept.
    InventoryItem* gun = EquipNew(pistol, c.automatic ? 0 : 2);
    InventoryItem* box = Drop(AmmoBox("Nines", "9mm"), backpack, 2, 1);
    if (c.automatic) {
        Fire();
    } else {
        player->ReloadWithItem(box);
    }
    ASSERT_TRUE(player->isReloading);
    if (c.turnInTheSlot) {
        gun->Rotate();
    } else {
        slot->PickUpItem(0, 0);
    }
    EXPECT_FALSE(player->isReloading);
    EXPECT_TRUE(Log::Contains("换弹被中断：武器已离开手中。", LogLevel::Warning));
    // Runs well past the normal wait, so a reload that was still pending would fill the gun or
    // take the box here.
    runner.RunFor(2.0f);
    EXPECT_EQ(backpack->GetItem(2, 1), box);
    EXPECT_EQ(gun->currentAmmo, c.automatic ? 0 : 2);
    EXPECT_FALSE(player->isReloading);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponInterruptedReloadTest,
    ::testing::Values(InterruptedReloadCase{"AutomaticGunPickedUp", true, false},
                      InterruptedReloadCase{"AutomaticGunTurned", true, true},
                      InterruptedReloadCase{"ChosenBoxGunPickedUp", false, false},
                      InterruptedReloadCase{"ChosenBoxGunTurned", false, true}),
    [](const ::testing::TestParamInfo<InterruptedReloadCase>& info) {
        // The test framework accepts letters, digits and underscores in these names, and they must
        // be unique within the suite.
        return std::string(info.param.name);
    });

TEST_F(WeaponReloadTest, BoxThatVanishesDuringTheWaitFillsNothing) {
    EquipNew(pistol, 0);
    InventoryItem* box = Drop(AmmoBox("Nines", "9mm"), backpack);
    Fire();
    ASSERT_TRUE(player->isReloading);
    // The grid lets go of the box before it is destroyed, so no cell is left pointing at a dead
    // item. The waiting reload finds the loss when its time is up and reports it.
    backpack->ClearGridReference(*box);
    DestroyImmediate(box->gameObject());
    runner.RunFor(2.0f);
    EXPECT_EQ(LoadedAmmo(), 0);
    EXPECT_FALSE(player->isReloading);
    EXPECT_TRUE(Log::Contains("换弹失败：弹药盒在换弹过程中消失了。", LogLevel::Error));
}

}  // namespace
}  // namespace satchel
