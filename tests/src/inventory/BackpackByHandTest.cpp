// The backpack of the first expedition map played by hand: input scripts drive the mouse and a
// finger through the real scene, its canvas and its event system.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/inventory/InventoryController.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryValueCalculator.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/ItemTooltip.h"
#include "src/inventory/RotateZone.h"
#include "src/inventory/TooltipManager.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponStats.h"
#include "tests/scenes/ShippedGame.h"

namespace satchel {
namespace {

// Each test gets the shipped content, the expedition scene and an opened backpack, then sends text
// scripts through the one runner that also advances time. Results are read from the grids and the
// player, not from the scripts.
class BackpackByHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartWithShippedContent();
        // A failed ASSERT inside the helper returns only from the helper, so SetUp has to stop
        // itself here.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
        EventSystem::Get();
        player = FindObjectOfType<PlayerController>();
        // The player needs some frames to place itself; the grids are taken only after that, and a
        // player not ready within two seconds fails the test.
        ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
        slot = player->weaponSlotGrid.get();
        // The order of inventoryGrids matters: index 0 is used as the backpack and index 1 as the
        // chest rig.
        pack = player->inventoryGrids[0].get();
        rig = player->inventoryGrids[1].get();
        runner.RunFor(0.2f);  // the map's interface rules settle a moment after the load
        Play("click BackpackButton\nframes 3\n");
    }

    /// Plays script lines to their end.
    void Play(const std::string& lines) { PlayInputLines(runner, lines); }

    /// The screen point at the centre of a cell, as script text.
    static std::string At(const ItemGrid& grid, float x, float y) {
        // Corner 1 is the top left. Cells are 145 units wide and screen y grows upwards, so rows
        // are subtracted. Cell (5, 2) gives a point 797.5 right of the corner and 362.5 below it;
        // a half such as x = 0.5 gives the border between columns 0 and 1.
        Vec3 topLeft = grid.rectTransform->GetWorldCorners()[1];
        std::ostringstream words;
        words << topLeft.x + (x + 0.5f) * 145.0f << ' ' << topLeft.y - (y + 0.5f) * 145.0f;
        return words.str();
    }
    // An empty cell gives false rather than a crash. An item over several cells is found from each
    // cell it covers.
    static bool Holds(const ItemGrid& grid, int x, int y, const std::string& name) {
        const InventoryItem* item = grid.GetItem(x, y);
        return item && item->data->itemName == name;
    }

    HeadlessRunner runner;
    PlayerController* player = nullptr;
    ItemGrid* slot = nullptr;
    ItemGrid* pack = nullptr;
    ItemGrid* rig = nullptr;
};

TEST_F(BackpackByHandTest, TheMouseDragsItemsBetweenTheGridsAndTheWeaponSlot) {
    ASSERT_TRUE(Holds(*pack, 5, 2, "绷带"));
    Play("drag " + At(*pack, 5, 2) + " " + At(*rig, 3, 0) + " 0.4\n");
    EXPECT_TRUE(Holds(*rig, 3, 0, "绷带"));
    EXPECT_EQ(pack->GetItem(5, 2), nullptr);
    // The pistol out of the slot leaves the hand empty; back in, it is held again.
    Play("drag " + At(*slot, 0.5f, 0) + " " + At(*pack, 2.5f, 1) + " 0.4\n");
    EXPECT_TRUE(Holds(*pack, 2, 1, "P17手枪"));
    EXPECT_FALSE(player->currentWeaponInstance);
    Play("drag " + At(*pack, 2.5f, 1) + " " + At(*slot, 1.5f, 1) + " 0.4\n");
    // The release point was in the second row, on the border between columns 1 and 2, yet the
    // pistol is found from the slot's first cell.
    EXPECT_TRUE(Holds(*slot, 0, 0, "P17手枪"));
    EXPECT_TRUE(player->currentWeaponInstance);
}

TEST_F(BackpackByHandTest, AFingerDragsAnItemDrawnAboveItAndRTurnsAMouseDrag) {
    ASSERT_TRUE(Holds(*rig, 2, 0, "压缩饼干"));
    // A touched item is drawn above the finger. Its centre sits touchLift plus half a cell (72.5)
    // higher, so the finger must end that much below the target cell's centre.
    float lift = FindObjectOfType<InventoryController>()->touchLift + 72.5f;
    std::string from = At(*rig, 2, 0);
    Vec3 target = pack->rectTransform->GetWorldCorners()[1];
    std::ostringstream finger;
    finger << target.x + 5.5f * 145.0f << ' ' << target.y - 0.5f * 145.0f - lift;
    Play("touch 0 press " + from + "\ntouch 0 move " + finger.str() +
         "\nframes 2\ntouch 0 release " + finger.str() + "\n");
    EXPECT_TRUE(Holds(*pack, 5, 0, "压缩饼干"));

    // The first-aid kit turns upright in the hand and lands over two rows.
    Play("press " + At(*pack, 0.5f, 1) + "\nmove " + At(*pack, 1, 1.2f) + "\nkey R\nmove " +
         At(*pack, 1, 1.5f) + "\nrelease " + At(*pack, 1, 1.5f) + "\n");
    // The last pointer position, (1, 1.5), is the middle of column 1 on the border between rows 1
    // and 2, so the upright kit covers (1, 1) and (1, 2).
    InventoryItem* kit = pack->GetItem(1, 2);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->data->itemName, "急救包");
    EXPECT_TRUE(kit->rotated);
    EXPECT_EQ(pack->GetItem(1, 1), kit);
    EXPECT_FALSE(player->isReloading) << "R while carrying turns, it does not reload";
}

TEST_F(BackpackByHandTest, ATapOpensTheTooltipWhoseUseButtonReloadsFromTheBox) {
    Play("key Space\nframes 2\nkey Space\nframes 2\n");
    WeaponStats& pistol = *player->currentWeaponInstance;
    // The Space presses must have used up ammunition, or the reload checked below would prove
    // nothing.
    ASSERT_LT(pistol.currentAmmo, pistol.weaponData->maxAmmo);
    InventoryItem* box = pack->GetItem(0, 0);
    Play("tap " + At(*pack, 0, 0) + "\nframes 3\n");
    // The tooltip is shown or hidden through its alpha, so a value above zero means it is open and
    // its button can be clicked.
    ASSERT_GT(TooltipManager::Instance->tooltip->canvasGroup->alpha, 0.0f);
    Play("click TooltipUseButton\nwait 2\n");
    EXPECT_EQ(pistol.currentAmmo, pistol.weaponData->maxAmmo);
    EXPECT_EQ(TooltipManager::Instance->tooltip->canvasGroup->alpha, 0.0f);
    EXPECT_TRUE(pack->GetItem(0, 0) != box || !box) << "the box is spent";
}

TEST_F(BackpackByHandTest, DraggedOverTheRotateZoneAnItemTurnsAndADropThereSendsItHome) {
    auto* value = FindObjectOfType<InventoryValueCalculator>();
    std::string before = value->totalValueText->text();
    // The label must agree with the computed total before the drag; the same text is expected once
    // the item is back.
    EXPECT_EQ(before, "当前价值: " + std::to_string(value->GetTotalValue()));
    auto* zone = FindObjectOfType<RotateZone>();
    Vec3 centre = zone->transform()->position();
    std::ostringstream over;
    over << centre.x << ' ' << centre.y;
    // Over the rotate zone the upright water bottle turns and, dropped there, goes home turned.
    Play("press " + At(*pack, 4, 0.5f) + "\nmove " + At(*pack, 4, 1.5f) + "\nmove " + over.str() +
         "\nframes 2\nrelease " + over.str() + "\nwait 0.6\n");
    InventoryItem* water = pack->GetItem(4, 0);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->data->itemName, "矿泉水");
    EXPECT_FALSE(water->rotated) << "a drop on no grid restores the starting turn";
    // The bottle ends up unturned, which would also be so if the zone had done nothing. The log
    // line is the proof that it did turn on the way.
    EXPECT_TRUE(Log::ContainsAny("[RotateZone]</color> 物品已旋转"));
    EXPECT_EQ(value->totalValueText->text(), before);
}

}  // namespace
}  // namespace satchel
