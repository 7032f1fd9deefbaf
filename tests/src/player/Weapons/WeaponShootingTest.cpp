/*
 * Fires along +z at blocks and enemies and checks damage, ammunition, the trail's end points and
 * the trail pool. Damage is applied within the FireWeapon call, so health is read straight after
 * it, while the display needs another frame. End points are read from the log, whose text and
 * two-decimal format the tests depend on.
 */
#include <gtest/gtest.h>

#include "tests/src/player/Weapons/WeaponFixture.h"

namespace satchel {
namespace {

using WeaponShootingTest = WeaponFixture;

// One wall halves the damage: 20 becomes 10, and the enemy's 100 drops to 90. The trail ends on
// the enemy's front face at 4 - 0.1.
TEST_F(WeaponShootingTest, ShotThroughAWallHitsTheEnemyBehindItForHalfDamage) {
    EquipNew(pistol, 15);
    Block("Wall", 2);
    EnemyHealth* enemy = Enemy("Ghoul", 4);
    Fire();
    EXPECT_FLOAT_EQ(enemy->health, 90);
    EXPECT_EQ(LoadedAmmo(), 14);
    EXPECT_TRUE(Log::Contains("子弹穿过了第 1 层障碍物: Wall"));
    EXPECT_TRUE(Log::Contains("<color=yellow>穿透射击！</color> 对 Ghoul 造成 50% 伤害。"));
    EXPECT_TRUE(Log::Contains("终点:(0.00, 0.01, 3.90)"));
}

// The first wall is passed and the second reaches the limit, so the trail ends on its face at 3 -
// 0.1 and the enemy keeps its 100.
TEST_F(WeaponShootingTest, SecondWallStopsTheShotAndTheTrailEndsThere) {
    EquipNew(pistol, 15);
    Block("Near", 2);
    Block("Far", 3);
    EnemyHealth* enemy = Enemy("Ghoul", 5);
    Fire();
    EXPECT_FLOAT_EQ(enemy->health, 100);
    EXPECT_TRUE(Log::Contains("子弹穿过了第 2 层障碍物: Far"));
    EXPECT_TRUE(Log::Contains("穿透层数达到上限，子弹停止。"));
    EXPECT_TRUE(Log::Contains("终点:(0.00, 0.01, 2.90)"));
    runner.RunFor(0.6f);
    const auto& trails = BulletPoolManager::Instance->trailPool;
    EXPECT_NEAR(Vec3::Distance(trails[0]->GetPosition(1), {0, 0.01f, 2.9f}), 0, 1e-5);
    // After 0.6 seconds the trail is back in the pool, switched off but with its last points
    // intact.
    EXPECT_FALSE(trails[0]->gameObject()->activeSelf());
}

TEST_F(WeaponShootingTest, OnlyTheNearerOfTwoEnemiesInLineIsHit) {
    EquipNew(pistol, 15);
    EnemyHealth* near = Enemy("Near", 2);
    EnemyHealth* far = Enemy("Far", 3);
    Fire();
    EXPECT_FLOAT_EQ(near->health, 80);
    EXPECT_FLOAT_EQ(far->health, 100);
    EXPECT_TRUE(Log::Contains("<color=green>直接命中！</color> 对 Near 造成 100% 伤害。"));
}

// The tag alone ends the shot, even where there is no health to reduce.
TEST_F(WeaponShootingTest, EnemyTaggedTargetWithoutHealthStopsTheShotUnharmed) {
    EquipNew(pistol, 15);
    Block("Dummy", 2)->tag = "Enemy";
    EnemyHealth* behind = Enemy("Behind", 3);
    Fire();
    EXPECT_FLOAT_EQ(behind->health, 100);
}

TEST_F(WeaponShootingTest, ShotIntoNothingDrawsTheFullLengthTrailFromTheMuzzle) {
    EquipNew(pistol, 15);
    player->muzzleVisualOffset = {0.1f, 0, 0};
    Fire();
    EXPECT_TRUE(Log::Contains("[1] 枪口位置获取成功: (0.10, 0.20, 0.50)"));
    // The offset of 0.1 moves the trail's start from the muzzle at (0, 0.2, 0.5) but leaves the
    // end on the line of fire.
    EXPECT_TRUE(Log::Contains("起点:(0.10, 0.20, 0.50) -> 终点:(0.00, 0.01, 100.00)"));
}

TEST_F(WeaponShootingTest, NoShotWithoutATrailTemplateOrWhileTheAvatarMoves) {
    EquipNew(pistol, 15);
    player->bulletTrailTemplate = Template();
    Fire();
    EXPECT_EQ(LoadedAmmo(), 15);
    EXPECT_TRUE(Log::Contains("Bullet Trail Template", LogLevel::Error));
    // The template is put back first, so the second refusal can come from isBouncing alone.
    player->bulletTrailTemplate = TestTrail();
    player->isBouncing = true;
    player->FireWeapon();
    EXPECT_EQ(LoadedAmmo(), 15);
}

TEST_F(WeaponShootingTest, TwentyOneQuickShotsGrowTheTrailPoolByOne) {
    EquipNew(Firearm("Rifle", "5.56", 30, 10), 30);
    runner.Step();
    // No frame runs between the shots, so no trail returns in time: 20 idle ones are used up and
    // the 21st is made new. After 0.6 seconds they are back, and five more shots reuse them.
    for (int i = 0; i < 21; ++i) player->FireWeapon();
    EXPECT_EQ(BulletPoolManager::Instance->trailPool.size(), 21u);
    EXPECT_EQ(Log::Count("如果池子空了"), 1);
    runner.RunFor(0.6f);
    for (int i = 0; i < 5; ++i) player->FireWeapon();
    EXPECT_EQ(BulletPoolManager::Instance->trailPool.size(), 21u);
}

TEST_F(WeaponShootingTest, DisplayFollowsTheMagazine) {
    runner.Step();
    EXPECT_EQ(ammoText->text(), "No Weapon");
    EquipNew(pistol, 1);
    Fire();
    runner.Step();
    EXPECT_EQ(ammoText->text(), "0 / 15");
}

}  // namespace
}  // namespace satchel
