/*
 * Checks the player's on-screen interface on the first expedition map: its buttons and panels, the
 * backpack, firing and reloading, and the heading on arrival. SetUp only prepares the content;
 * each test calls Arrive, which seeds the random numbers, loads the map and waits until the avatar
 * is placed and the interface has settled. Input then goes through Tap or a button's Press, and
 * the results are read from the player, its weapon and its inventory grids. One test moves to the
 * home base and back, as the interface takes another shape there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/PersistentBundle.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/SceneUIEnforcer.h"
#include "src/game/UiTheme.h"
#include "src/inventory/InventoryController.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponStats.h"
#include "tests/scenes/ShippedGame.h"

namespace satchel {
namespace {

// The first expedition map with the shipped content, the avatar placed.
class PlayerCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartWithShippedContent();
        if (HasFatalFailure()) return;
    }
    // May be called repeatedly in one test: each call loads the map anew and looks up the player
    // and the canvas again, so pointers taken before it must not be used afterwards.
    void Arrive(std::uint32_t seed = 12345) {
        // Seeded before the load, so that what the scene draws at random while loading follows
        // from the seed.
        Random::InitState(seed);
        ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
        player = FindObjectOfType<PlayerController>();
        canvas = FindObjectOfType<PlayerCanvas>(true);
        ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
        // Until the interface has taken the map's shape.
        runner.RunFor(SceneUIEnforcer::UpdateDelay);
        runner.Step(2);
    }
    // Does not wait for what the key sets off; tests that need a finished reload run on for the
    // reload time themselves.
    void Tap(Key key) {
        Input::PressKey(key);
        runner.Step();
        Input::ReleaseKey(key);
        runner.Step();
    }
    // A panel under a hidden parent counts as closed, even if it is active itself.
    bool BackpackOpen() const { return player->PackageInHomeIsShowToPlayer->activeInHierarchy(); }
    int Cartridges() const { return player->currentWeaponInstance->currentAmmo; }
    // Boxes of the held weapon's calibre.
    size_t AmmoBoxes() const {
        const std::string& calibre = player->currentWeaponInstance->weaponData->ammoType;
        // A set, because an item that covers several cells turns up once for each of them but is
        // still one box.
        std::set<InventoryItem*> boxes;
        for (const Ref<ItemGrid>& grid : player->inventoryGrids) {
            for (int y = 0; y < grid->GridSizeHeight(); ++y) {
                for (int x = 0; x < grid->GridSizeWidth(); ++x) {
                    InventoryItem* item = grid->GetItem(x, y);
                    if (item && item->data->ammoType == calibre) boxes.insert(item);
                }
            }
        }
        return boxes.size();
    }

    HeadlessRunner runner;
    PlayerController* player = nullptr;
    PlayerCanvas* canvas = nullptr;
};

TEST_F(PlayerCanvasTest, TheNamedButtonsArePresentAndUniqueAmongActiveObjects) {
    Arrive();
    Tap(Key::Tab);  // the close button shows with the backpack
    // Only active objects are listed, so the same name on a hidden object does not count as a
    // duplicate.
    std::vector<Transform*> active = FindObjectsOfType<Transform>();
    for (const char* name :
         {"StepForward", "StepBack", "StepLeft", "StepRight", "TurnLeft", "TurnRight", "UseButton",
          "FireButton", "ReloadButton", "BackpackButton", "BackpackCloseButton"}) {
        auto named = std::count_if(active.begin(), active.end(),
                                   [&](Transform* t) { return t->gameObject()->name == name; });
        EXPECT_EQ(named, 1) << name;
        GameObject* object = GameObject::Find(name);
        EXPECT_TRUE(object && object->GetComponent<Button>()) << name;
    }
}

TEST_F(PlayerCanvasTest, TheAvatarHoldsThePartsTheScenesAddressByPath) {
    Arrive();
    // Found even when inactive, and the paths below are relative to it. A path that leads nowhere
    // gives null, which fails the comparison instead of crashing.
    Transform* root = GameObject::FindIncludingInactive("PlayerCanvaAllCollect")->transform();
    auto at = [&](const char* path) {
        Transform* found = root->Find(path);
        return found ? found->gameObject() : nullptr;
    };
    EXPECT_EQ(at("Package_my/NoCamera/Down_PackageCanvasMenu"),
              player->PackageInHomeIsShowToPlayer.get());
    EXPECT_EQ(at("Package_my/NoCamera/Down_MoveButtonInterface"), player->moveInterface.get());
    EXPECT_EQ(at("Package_my/NoCamera/Down_PackageCanvasMenu/ClosePackage"),
              player->packageCloseButton.get());
    EXPECT_EQ(canvas->panels, player->panelStack);
    // On a map the controls show and the backpack waits closed.
    EXPECT_TRUE(player->moveInterface->activeSelf());
    EXPECT_FALSE(BackpackOpen());
}

TEST_F(PlayerCanvasTest, EveryTextIsLegibleAndTheBackpackPanelIsOpaque) {
    Arrive();
    // Inactive texts are included, so the closed panels are checked as well.
    for (Text* text : canvas->gameObject()->GetComponentsInChildren<Text>(true))
        EXPECT_GE(text->fontSize(), UiTheme::minimumTextSize) << text->gameObject()->name;
    EXPECT_EQ(player->PackageInHomeIsShowToPlayer->GetComponent<Image>()->color.a, 1.0f);
}

TEST_F(PlayerCanvasTest, TabOpensAndClosesTheBackpackAndEscapeClosesIt) {
    Arrive();
    Tap(Key::Tab);
    EXPECT_TRUE(BackpackOpen());
    Tap(Key::Tab);
    EXPECT_FALSE(BackpackOpen());
    // The button must open the same panel as the key.
    canvas->backpackButton->Press();
    EXPECT_TRUE(BackpackOpen());
    Tap(Key::Escape);
    EXPECT_FALSE(BackpackOpen());
    Tap(Key::Escape);  // nothing left to close
    EXPECT_FALSE(BackpackOpen());
}

TEST_F(PlayerCanvasTest, SpaceFiresAndRReloadsFromTheBackpack) {
    Arrive();
    const int full = player->currentWeaponInstance->weaponData->maxAmmo;
    Tap(Key::R);  // a full magazine keeps its box
    runner.RunFor(player->reloadTime + 0.1f);
    // The avatar arrives with two boxes, and reloading a full magazine must use up neither.
    EXPECT_EQ(AmmoBoxes(), 2u);
    Tap(Key::Space);
    EXPECT_EQ(Cartridges(), full - 1);
    Tap(Key::R);
    EXPECT_TRUE(player->isReloading);
    runner.RunFor(player->reloadTime + 0.1f);
    EXPECT_EQ(Cartridges(), full);
    // One shot leaves the magazine one short, yet the reload takes a whole box: two boxes become
    // one and the count is full again.
    EXPECT_EQ(AmmoBoxes(), 1u);
}

TEST_F(PlayerCanvasTest, TheReloadKeyTurnsADraggedItemInsteadOfReloading) {
    Arrive();
    // The shot makes room in the magazine. With a full one the reload key would have nothing to
    // do, and the missing reload would prove nothing.
    Tap(Key::Space);
    InventoryController* drag = player->inventoryController.get();
    ASSERT_NE(drag, nullptr);
    // The cell must match the pack the avatar starts with, where the water lies unturned in the
    // fifth column of the top row.
    InventoryItem* water = player->inventoryGrids[0]->GetItem(4, 0);
    ASSERT_TRUE(water && !water->rotated);
    // Set directly, which stands for an item held by the pointer without playing a drag.
    drag->selectedItem = water;
    Tap(Key::R);
    EXPECT_TRUE(water->rotated);
    EXPECT_FALSE(player->isReloading);
    // Once nothing is held, the same key reloads again.
    drag->selectedItem.Reset();
    Tap(Key::R);
    EXPECT_TRUE(player->isReloading);
}

TEST_F(PlayerCanvasTest, FAndTheUseButtonAskTheAvatarToUse) {
    Arrive();
    // Lines logged during the arrival are dropped, so the two counted below are one from the key
    // and one from the button.
    Log::ClearCapture();
    Tap(Key::F);
    canvas->useButton->Press();
    EXPECT_EQ(Log::Count("'Use'键按下，开始射线检测..."), 2);
}

// At home the backpack stays open for sorting the haul: no controls, no close button, and Tab
// leaves it alone. Back on a map everything turns round again.
TEST_F(PlayerCanvasTest, AtHomeTheBackpackStaysOpenAndTheControlsHide) {
    Arrive();
    // The scene built under this name holds just the persistent bundle, which is enough to see how
    // the interface changes at home.
    SceneManager::Register("BaseHomeAndWorldMap", [] { BuildPersistentBundle(); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("BaseHomeAndWorldMap"));
    runner.Step(2);
    EXPECT_TRUE(BackpackOpen());
    EXPECT_FALSE(player->moveInterface->activeSelf());
    EXPECT_FALSE(player->packageCloseButton->activeSelf());
    Tap(Key::Tab);
    // Escape closes the backpack on a map but must leave it open here.
    Tap(Key::Escape);
    EXPECT_TRUE(BackpackOpen());
    ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
    runner.Step(2);
    EXPECT_FALSE(BackpackOpen());
    EXPECT_TRUE(player->moveInterface->activeSelf());
    EXPECT_TRUE(player->packageCloseButton->activeSelf());
}

// Every arrival faces the next cell of the way out, never a wall.
TEST_F(PlayerCanvasTest, ArrivalFacesTheWayOutOnEverySeed) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Arrive(seed);
        // Looked up in each round, since every arrival loads a new maze.
        auto* maze = FindObjectOfType<UnifiedMazeGenerator>();
        // A vector of length one along the heading; added to the avatar's position it lands in the
        // neighbouring cell.
        Vec3 ahead = Quat::Euler(player->targetRotation) * Vec3::forward();
        Vec2Int cell = maze->WorldToGridPosition(player->transform()->position());
        // The avatar stands on the second cell of the path, index 1, and must look at index 2, so
        // the path needs at least three cells.
        EXPECT_EQ(maze->WorldToGridPosition(player->transform()->position() + ahead),
                  maze->solutionPath[2])
            << "seed " << seed;
        EXPECT_EQ(cell, maze->solutionPath[1]) << "seed " << seed;
        // A monster may wander into the way; a wall never stands there.
        auto hit =
            Physics::Raycast(player->transform()->position() + Vec3{0, 0.1f, 0}, ahead, 1.0f);
        // The message reads the hit without a check, which holds because GoogleTest evaluates it
        // only on failure, and failing requires a hit.
        EXPECT_FALSE(hit && !hit->collider->gameObject()->CompareTag("Enemy"))
            << "seed " << seed << ": " << hit->collider->gameObject()->name << " ahead";
    }
}

}  // namespace
}  // namespace satchel
