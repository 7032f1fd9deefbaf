// Hit points, dying after the current move, and the body chest left behind.

#include "tests/src/monsters/MonsterFixture.h"

namespace satchel {
namespace {

using testing::MonsterFixture;

// Health goes 100, 40, -20: it is not clamped at zero. Once dying, a further hit changes neither
// the number nor the log. No frame runs here, so the monster is only marked as dying.
TEST_F(MonsterFixture, TwoShotsOf60KillAndAThirdIsIgnoredSilently) {
    SpawnMonster({0, 0, 0});
    health->TakeDamage(60);
    EXPECT_FLOAT_EQ(health->health, 40.0f);
    EXPECT_FALSE(health->isDying());
    health->TakeDamage(60);
    EXPECT_FLOAT_EQ(health->health, -20.0f);
    EXPECT_TRUE(health->isDying());
    EXPECT_TRUE(Log::Contains("Monster 血量归零，等待当前移动步骤完成后死亡..."));
    int lines = Log::Count("Monster");
    health->TakeDamage(60);
    EXPECT_FLOAT_EQ(health->health, -20.0f);
    EXPECT_EQ(Log::Count("Monster"), lines);
}

// The monster starts at x = 1, z = 0 in a corridor and steps towards z = 1. The chest must appear
// on that target cell, raised by the offset, and not where the killing hit landed.
TEST_F(MonsterFixture, KilledMidStepItFinishesTheStepAndLeavesItsBodyOnTheTargetCell) {
    Build({"#.#", "#.#", "#.#", "#M#"});
    SpawnWanderer(/*walkToEnd=*/true)->detectionLayerMask = 0;
    health->deadbodyChestTemplate = testing::BodyChest();
    health->spawnOffsetY = 0.25f;
    Ref<GameObject> body = monster->gameObject();
    runner.RunUntil([&] { return !monster->IsWandererAtRest(); });
    // Three frames of 1/60 s put the monster inside its step, so the hit cannot fall on a moment
    // of rest.
    runner.Step(3);
    health->TakeDamage(100);
    runner.Step();
    ASSERT_TRUE(body) << "removed in the middle of its step";
    EXPECT_FALSE(Log::Contains("确认死亡"));
    runner.RunFor(0.5f);
    EXPECT_FALSE(body);
    GameObject* chest = GameObject::FindWithTag("deadbody_chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->transform()->position(), monsterCell + Vec3(0, 0.25f, 1));
}

TEST_F(MonsterFixture, WithoutAChestTemplateItDiesWithAWarning) {
    SpawnMonster({0, 0, 0});
    health->TakeDamage(100);
    // A standing monster has no step to finish, so two frames are enough for it to be removed.
    runner.Step(2);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_TRUE(Log::Contains("没有设置 Deadbody Chest 模板", LogLevel::Warning));
}

}  // namespace
}  // namespace satchel
