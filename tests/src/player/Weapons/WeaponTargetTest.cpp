/*
 * Checks how a monster takes damage and dies, using EnemyHealth without a movement component.
 * Death takes two stages: the hit that brings health to zero or below marks the monster as dying,
 * and the next frame confirms it, leaves a body chest if a template is set and removes the object.
 * Tests step the runner between those stages to see the state on either side.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "src/monsters/EnemyHealth.h"

namespace satchel {
namespace {

class WeaponTargetTest : public ::testing::Test {
protected:
    // The position and the turn of 90 degrees are there for the body chest to take over. One frame
    // lets the component start, and its messages are then cleared.
    void SetUp() override {
        ResetEngineState();
        GameObject* monster = GameObject::Create("Ghoul");
        monster->tag = "Enemy";
        monster->transform()->SetPosition({3, 0, 4});
        monster->transform()->SetEulerAngles({0, 90, 0});
        enemy = monster->AddComponent<EnemyHealth>();
        enemyObject = monster;
        runner.Step();
        Log::ClearCapture();
    }
    HeadlessRunner runner;
    EnemyHealth* enemy = nullptr;
    // Tells whether the monster still exists; once it reads false, the raw enemy pointer must not
    // be used.
    Ref<GameObject> enemyObject;
};

// Health runs 100, 40, -20 and is not held at zero. No frame passes between the hits, so the third
// one meets a monster that is dying but still present.
TEST_F(WeaponTargetTest, SecondHitKillsAndLaterHitsAreIgnoredSilently) {
    enemy->TakeDamage(60);
    EXPECT_FLOAT_EQ(enemy->health, 40);
    EXPECT_FALSE(enemy->isDying());
    EXPECT_TRUE(Log::Contains("<color=orange>Ghoul 受到 60 点伤害，剩余生命值: 40</color>"));
    enemy->TakeDamage(60);
    EXPECT_FLOAT_EQ(enemy->health, -20);
    EXPECT_TRUE(enemy->isDying());
    EXPECT_TRUE(Log::Contains("<color=red>Ghoul 血量归零，等待当前移动步骤完成后死亡...</color>"));
    Log::ClearCapture();
    enemy->TakeDamage(60);
    EXPECT_FLOAT_EQ(enemy->health, -20);
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(WeaponTargetTest, MonsterWithoutMovementDiesAtTheNextFrameLeavingItsBodyChest) {
    Ref<GameObject> chest;
    // Capturing the local by reference works because the chest is made during the step below,
    // while this test is still running.
    enemy->deadbodyChestTemplate = Template("Body", [&chest](Transform* parent) {
        GameObject* made = GameObject::Create("Body", parent);
        made->tag = "deadbody_chest";
        chest = made;
        return made;
    });
    enemy->spawnOffsetY = 0.5f;
    enemy->TakeDamage(150);
    runner.Step();
    EXPECT_FALSE(enemyObject);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->transform()->parent(), nullptr);
    // The chest takes the monster's place raised by spawnOffsetY, so (3, 0, 4) becomes (3, 0.5,
    // 4), and it stands at the scene root, where the monster's removal cannot take it along.
    EXPECT_EQ(chest->transform()->position(), Vec3(3, 0.5f, 4));
    EXPECT_NEAR(chest->transform()->eulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(Log::Contains("<color=red>Ghoul 移动结束，确认死亡！</color>"));
    EXPECT_TRUE(Log::Contains("在 (3.00, 0.50, 4.00) 位置生成了 Deadbody Chest"));
    EXPECT_EQ(Log::Count("确认死亡"), 1);
}

/// Reads the monster's dying flag after every frame's updates.
class DyingWatcher : public Component {
public:
    Ref<EnemyHealth> enemy;
    std::vector<bool> seen;
    void LateUpdate() override {
        // Frames after the monster's removal add no entry, so the list's length shows how long it
        // lived.
        if (enemy) seen.push_back(enemy->isDying());
    }
};

TEST_F(WeaponTargetTest, MonsterStaysMarkedDyingUntilItIsRemoved) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<DyingWatcher>();
    watcher->enemy = enemy;
    runner.Step();
    enemy->TakeDamage(100);
    runner.Step(2);
    EXPECT_FALSE(enemyObject);
    // The step before the hit records false and the one after it true. The third step records
    // nothing, so the monster was still marked in its last frame.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true}));
}

TEST_F(WeaponTargetTest, MonsterWithoutBodyChestTemplateDiesWithAWarning) {
    enemy->TakeDamage(100);
    runner.Step();
    EXPECT_FALSE(enemyObject);
    EXPECT_TRUE(Log::Contains("Ghoul", LogLevel::Warning));
}

}  // namespace
}  // namespace satchel
