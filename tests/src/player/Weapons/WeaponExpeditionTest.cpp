/*
 * Plays the real expedition scene with the shipped game content and checks the avatar's weapon,
 * backpack and displays together. Input goes through the scene's own buttons, and results are read
 * from labels, the player controller and the target's health. Objects are looked up by name, so
 * renaming one in the scene breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "src/content/GameContent.h"
#include "src/game/PlayerStats.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/monsters/EnemyHealth.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponStats.h"

namespace satchel {
namespace {

class WeaponExpeditionTest : public ::testing::Test {
protected:
    // Content is loaded and scenes are registered before the scene is opened by name. The avatar
    // is not ready at once, so frames run until its position is initialised, and two more follow
    // before a test starts. A failed assertion here makes the framework skip the test body.
    void SetUp() override {
        ResetEngineState();
        std::vector<std::string> problems;
        GameContent::Load(SATCHEL_SOURCE_DIR "/assets", problems);
        ASSERT_TRUE(problems.empty());
        RegisterScenes();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
        player = FindObjectOfType<PlayerController>();
        ASSERT_TRUE(runner.RunUntil([this] { return player->positionInitialized; }));
        runner.Step(2);
    }
    Text* Label(const char* object) const {
        return GameObject::Find(object)->GetComponentInChildren<Text>();
    }
    void Click(const char* object) { GameObject::Find(object)->GetComponent<Button>()->Press(); }

    // Thirty frames make one simulated second.
    HeadlessRunner runner{1.0f / 30.0f};
    PlayerController* player = nullptr;
};

TEST_F(WeaponExpeditionTest, AvatarStartsArmedWithItsBackpackFilled) {
    ASSERT_TRUE(player->currentWeaponInstance);
    EXPECT_EQ(player->currentWeaponInstance->weaponData->itemName, "P17手枪");
    EXPECT_EQ(player->currentWeaponInstance->transform()->parent(), player->weaponHolder.get());
    EXPECT_EQ(Label("AmmoDisplay")->text(), "15 / 15");
    ItemGrid* pack = player->inventoryGrids[0].get();
    InventoryItem* magazine = pack->GetItem(3, 0);
    ASSERT_NE(magazine, nullptr);
    EXPECT_EQ(magazine->data->itemName, "5.56mm弹匣");
    EXPECT_TRUE(magazine->rotated);
    EXPECT_NEAR(magazine->transform()->localEulerAngles().z, 90, 1e-3);
    // The backpack also holds the 5.56mm magazine, so this shows that the search goes by calibre.
    EXPECT_EQ(player->FindAmmoInInventory("9mm")->data->itemName, "9mm弹药盒");
}

TEST_F(WeaponExpeditionTest, BackpackButtonOpensAndClosesThePanel) {
    GameObject* panel = player->PackageInHomeIsShowToPlayer.get();
    EXPECT_FALSE(panel->activeSelf());
    Click("BackpackButton");
    EXPECT_TRUE(panel->activeSelf());
    Click("BackpackCloseButton");
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(WeaponExpeditionTest, FireButtonHitsThePracticeTargetAhead) {
    auto* target = GameObject::Find("PracticeTarget")->GetComponent<EnemyHealth>();
    Vec3 toTarget = target->transform()->position() - player->transform()->position();
    // Yaw 0 faces +z, hence atan2 takes x first: an offset of (3, 0, 3) gives 45 degrees and one
    // along +x gives 90. The second of frames that follows lets the avatar turn.
    player->targetRotation = {0, Mathf::Rad2Deg * std::atan2(toTarget.x, toTarget.z), 0};
    runner.RunFor(1.0f);
    const float before = target->health;
    Click("FireButton");
    // The shot resolves inside the button press, so health is compared before another frame runs.
    // Losing the full bullet damage also shows that no wall lay in between.
    EXPECT_FLOAT_EQ(target->health,
                    before - player->currentWeaponInstance->weaponData->bulletDamage);
    runner.Step();
    EXPECT_EQ(Label("AmmoDisplay")->text(), "14 / 15");
}

TEST_F(WeaponExpeditionTest, HealthBarFollowsTheStatistics) {
    EXPECT_EQ(Label("HealthBar")->text(), "60 / 60");
    PlayerStats::Instance->TakeDamage(15);
    // The label changes within the TakeDamage call, unlike the ammunition display, which is read
    // after a frame.
    EXPECT_EQ(Label("HealthBar")->text(), "45 / 60");
}

}  // namespace
}  // namespace satchel
