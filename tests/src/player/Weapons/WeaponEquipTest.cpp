/*
 * Checks that the weapon in the avatar's hand follows what lies in the weapon slot grid. Cases
 * place a firearm in the slot or pick it up and compare the held instance with the item, while
 * some call EquipWeapon directly and so bypass the slot. The loaded count lives in two places:
 * equipping takes it from the item into the held instance, and picking the gun up out of the slot
 * writes it back. Reports are matched against the captured log, which the fixture empties after
 * its own start-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Animator.h"
#include "src/player/WeaponModelLibrary.h"
#include "tests/src/player/Weapons/WeaponFixture.h"

namespace satchel {
namespace {

using WeaponEquipTest = WeaponFixture;

TEST_F(WeaponEquipTest, FirearmInTheSlotIsHeldWithTheItemsCount) {
    EquipNew(pistol, 7);
    ASSERT_TRUE(player->currentWeaponInstance);
    EXPECT_EQ(player->currentWeaponInstance->transform()->parent(), holder);
    EXPECT_EQ(player->currentWeaponInstance->weaponData, pistol);
    EXPECT_EQ(LoadedAmmo(), 7);
    EXPECT_TRUE(Log::Contains("<color=cyan>已装备武器: Pistol</color>"));
}

// The count makes a round trip: 15 less two shots is 13, picking the gun up writes 13 to the item,
// and the instance held after placing it again starts from 13.
TEST_F(WeaponEquipTest, UnequipAndReequipKeepTheCount) {
    InventoryItem* gun = EquipNew(pistol, 15);
    Fire();
    Fire();
    slot->PickUpItem(0, 0);
    EXPECT_FALSE(player->currentWeaponInstance);
    EXPECT_EQ(gun->currentAmmo, 13);
    EXPECT_TRUE(Log::Contains("<color=yellow>已卸下武器: Pistol</color>"));
    InventoryItem* overlap = nullptr;
    ASSERT_TRUE(slot->PlaceItem(*gun, 0, 0, overlap));
    EXPECT_EQ(LoadedAmmo(), 13);
}

// The direct EquipWeapon call skips the slot's pickup, so the first gun's count is not written
// back: the shot left 14 in the hand, yet the item still reads 15.
TEST_F(WeaponEquipTest, EquippingOverAHeldWeaponDropsItsCount) {
    InventoryItem* first = EquipNew(pistol, 15);
    Fire();
    InventoryItem* second = MakeItem(Firearm("Revolver", ".357", 6, 45));
    second->currentAmmo = 6;
    player->EquipWeapon(second);
    EXPECT_EQ(player->currentWeaponInstance->weaponData, second->data);
    EXPECT_EQ(first->currentAmmo, 15);
    // The slot losing the first weapon no longer matches what is held.
    slot->PickUpItem(0, 0);
    EXPECT_TRUE(player->currentWeaponInstance);
}

// A second firearm dropped anywhere on the slot goes through the swap: it lands at (0, 0) and
// is held, and the first one comes out with its own count for the caller to put where the
// second one lay.
struct SecondFirearmCase {
    const char* name;
    Vec2Int drop;
    int secondWidth;
    Vec2Int secondAt;  // in the backpack
    bool swapped;
};

void PrintTo(const SecondFirearmCase& c, std::ostream* out) {
    *out << c.name;
}

class WeaponSecondFirearmTest : public WeaponFixture,
                                public ::testing::WithParamInterface<SecondFirearmCase> {};

TEST_P(WeaponSecondFirearmTest, SlotHoldsOneFirearmAndTheHandAgrees) {
    const SecondFirearmCase& c = GetParam();
    InventoryItem* first = EquipNew(pistol, 15);
    Fire();
    auto revolver = Firearm("Revolver", ".357", 6, 45);
    revolver->width = c.secondWidth;
    InventoryItem* second = Drop(revolver, backpack, c.secondAt.x, c.secondAt.y);
    InventoryItem* overlap = nullptr;
    EXPECT_EQ(slot->PlaceItem(*second, c.drop.x, c.drop.y, overlap), c.swapped);
    // A refused swap changes nothing: no item is handed out, the first gun keeps its cell and the
    // hand still holds the pistol.
    if (!c.swapped) {
        EXPECT_EQ(overlap, nullptr);
        EXPECT_EQ(slot->GetItem(0, 0), first);
        EXPECT_EQ(player->currentWeaponInstance->weaponData, pistol);
        return;
    }
    ASSERT_EQ(overlap, first);
    backpack->PlaceItem(*first, c.secondAt.x, c.secondAt.y);
    EXPECT_EQ(slot->GetItem(0, 0), second);
    EXPECT_EQ(slot->occupancy().Items().size(), 1u);
    EXPECT_EQ(second->onGridPositionX, 0);
    EXPECT_EQ(second->onGridPositionY, 0);
    EXPECT_EQ(player->currentWeaponInstance->weaponData, second->data);
    // Drop sets no count, so the 6 comes from the magazine size given to the revolver. The
    // pistol's 14 is its 15 less one shot, written back by the swap.
    EXPECT_EQ(LoadedAmmo(), 6);
    EXPECT_EQ(first->currentAmmo, 14);
    EXPECT_EQ(backpack->GetItem(c.secondAt.x, c.secondAt.y), first);
}

// The pistol covers (0, 0) and (1, 0), so (3, 1) is a free slot cell. In the last case the
// two-cell pistol would need columns 3 and 4 of the backpack, which ends at column 3, so the swap
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponSecondFirearmTest,
    ::testing::Values(SecondFirearmCase{"DroppedOnTheHeldGun", {0, 0}, 2, {0, 0}, true},
                      SecondFirearmCase{"DroppedOnFreeSlotCells", {3, 1}, 2, {0, 1}, true},
                      SecondFirearmCase{
                          "HeldGunCannotTakeTheSecondsPlace", {2, 0}, 1, {3, 0}, false}),
    [](const ::testing::TestParamInfo<SecondFirearmCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(WeaponEquipTest, SlotRefusesNonFirearmsAndNothingIsEquipped) {
    InventoryItem* box = MakeItem(AmmoBox("Nines", "9mm"));
    InventoryItem* overlap = nullptr;
    EXPECT_FALSE(slot->PlaceItem(*box, 0, 0, overlap));
    player->EquipWeapon(box);
    EXPECT_FALSE(player->currentWeaponInstance);
}

TEST_F(WeaponEquipTest, ModelWithoutWeaponStatsIsReportedAndDiscarded) {
    auto broken = Firearm("Prop", "9mm", 5, 5);
    broken->weaponModelTemplate = TestWeaponModel(false);
    EquipNew(broken, 5);
    EXPECT_FALSE(player->currentWeaponInstance);
    EXPECT_TRUE(Log::Contains("TestGunModel", LogLevel::Error));
    // The holder is counted after a frame has run, which leaves time for a deferred destruction of
    // the rejected model.
    runner.Step();
    EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(WeaponEquipTest, MissingReferencesAreReportedBeforeTheFirstFrame) {
    // The fixture's wired avatar is dropped and a bare one made, so the fixture's own pointers
    // must not be used from here on.
    ResetEngineState();
    GameObject::Create("Player")->AddComponent<PlayerController>();
    runner.Step();
    EXPECT_TRUE(
        Log::Contains("PlayerController 未指定武器槽 (Weapon Slot Grid)!", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("PlayerController 未指定武器挂点 (Weapon Holder)!", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("PlayerController 未指定武器UI (Weapon UI)!", LogLevel::Error));
}

TEST_F(WeaponEquipTest, DisplayWithoutALabelReportsAndSwitchesItselfOff) {
    GameObject* display = GameObject::Create("Display");
    display->AddComponent<WeaponUI>();
    runner.Step();
    EXPECT_FALSE(display->activeSelf());
    EXPECT_TRUE(Log::Contains("请在 WeaponUI 中分配 Ammo Text 组件!", LogLevel::Error));
}

TEST_F(WeaponEquipTest, EveryLibraryModelIsHeldWithAMuzzleAheadOfItAndAMotion) {
    for (const char* name : {"pistol", "revolver", "smg", "shotgun", "rifle", "sniper"}) {
        SCOPED_TRACE(name);
        std::optional<Template> model = WeaponModelLibrary::Find(name);
        ASSERT_TRUE(model);
        auto data = Firearm(name, "9mm", 10, 10);
        data->weaponModelTemplate = *model;
        // Equips straight over the previous model without the slot, so one avatar serves for the
        // whole list.
        player->EquipWeapon(MakeItem(data));
        ASSERT_TRUE(player->currentWeaponInstance);
        Transform* muzzle = player->currentWeaponInstance->muzzlePoint.get();
        ASSERT_NE(muzzle, nullptr);
        EXPECT_GT(muzzle->localPosition().z, 0.1f);
        EXPECT_TRUE(player->weaponAnimator && player->weaponAnimator->hasController());
    }
    EXPECT_FALSE(WeaponModelLibrary::Find("cannon"));
}

}  // namespace
}  // namespace satchel
