/*
 * Checks the pool that lends out bullet trails and impact effects instead of creating one for
 * every shot. The pool fills itself during its first frame, so templates are assigned before a
 * step is run. Borrowed objects are switched on and returned ones switched off. One live pool is
 * reachable through Instance, and a later one removes itself while the first exists.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "src/player/BulletPoolManager.h"

namespace satchel {
namespace {

Template LineTemplate() {
    return Template("Trail", [](Transform* parent) {
        GameObject* trail = GameObject::Create("Trail", parent);
        trail->AddComponent<LineRenderer>();
        return trail;
    });
}

Template PlainTemplate(const char* name) {
    // The lambda keeps the pointer, not the text, so the name must outlive the template; the
    // string literals passed here do.
    return Template(name, [name](Transform* parent) { return GameObject::Create(name, parent); });
}

class WeaponTrailPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        pool = MakePool("Pool");
        runner.Step();
    }
    BulletPoolManager* MakePool(const char* name) {
        auto* made = GameObject::Create(name)->AddComponent<BulletPoolManager>();
        made->trailTemplate = LineTemplate();
        made->impactTemplate = PlainTemplate("Impact");
        return made;
    }
    // Ten frames make one second, coarse enough to keep the recycling waits short to run.
    HeadlessRunner runner{0.1f};
    BulletPoolManager* pool = nullptr;
};

// The new trail is appended, so the 21st lies at index 20, active and under the pool like the
// others. Once taken[3] is returned it is the sole idle trail, so the next request must yield it
// without growing the pool.
TEST_F(WeaponTrailPoolTest, PoolStartsWithIdleChildrenAndGrowsByOneWhenRunDry) {
    ASSERT_EQ(pool->trailPool.size(), 20u);
    ASSERT_EQ(pool->impactPool.size(), 20u);
    for (const auto& trail : pool->trailPool) {
        EXPECT_FALSE(trail->gameObject()->activeSelf());
        EXPECT_EQ(trail->transform()->parent(), pool->transform());
    }
    std::vector<LineRenderer*> taken;
    taken.reserve(21);
    for (int i = 0; i < 21; ++i) taken.push_back(pool->GetTrail());
    EXPECT_EQ(pool->trailPool.size(), 21u);
    EXPECT_EQ(taken[20], pool->trailPool[20].get());
    EXPECT_TRUE(taken[20]->gameObject()->activeSelf());
    EXPECT_EQ(taken[20]->transform()->parent(), pool->transform());
    EXPECT_TRUE(
        Log::Contains("如果池子空了（射速太快），就临时造一个新的放入池子", LogLevel::Error));
    pool->ReturnTrail(taken[3]);
    EXPECT_EQ(pool->GetTrail(), taken[3]);
    EXPECT_EQ(pool->trailPool.size(), 21u);
}

TEST_F(WeaponTrailPoolTest, LaterPoolRemovesItselfUntilTheLiveOneIsGone) {
    Ref<GameObject> second = MakePool("Second")->gameObject();
    runner.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(BulletPoolManager::Instance.get(), pool);
    // Removing the live pool frees its place for the third; the pool pointer is stale after the
    // next step.
    Destroy(pool->gameObject());
    runner.Step();
    BulletPoolManager* third = MakePool("Third");
    runner.Step();
    EXPECT_EQ(BulletPoolManager::Instance.get(), third);
}

TEST_F(WeaponTrailPoolTest, ImpactShowsUnderItsParentAndReturnsAfterTwoRealSeconds) {
    // At quarter speed two scaled seconds would last eight real ones, so the timings below tell
    // the two clocks apart.
    Time::timeScale = 0.25f;
    Transform* wall = GameObject::Create("Wall")->transform();
    pool->SpawnImpact({1, 2, 3}, {0, 0, -1}, wall);
    GameObject* impact = pool->impactPool[0].get();
    EXPECT_TRUE(impact->activeSelf());
    EXPECT_EQ(impact->transform()->parent(), wall);
    EXPECT_EQ(impact->transform()->position(), Vec3(1, 2, 3));
    EXPECT_NEAR(Vec3::Distance(impact->transform()->forward(), {0, 0, -1}), 0, 1e-5);
    runner.RunFor(1.5f);
    // Taken back early and shown again: the first recycle no longer applies.
    pool->ReturnImpactToPool(impact);
    // The first showing would end at 2.0 seconds, but this one begins at 1.5 and ends at 3.5. The
    // effect must therefore still be visible at 2.5 and gone at 3.6. With no parent given it stays
    // under the pool.
    pool->SpawnImpact({0, 0, 0}, {0, 0, 1}, nullptr);
    EXPECT_EQ(impact->transform()->parent(), pool->transform());
    runner.RunFor(1.0f);
    EXPECT_TRUE(impact->activeSelf());
    runner.RunFor(1.1f);
    EXPECT_FALSE(impact->activeSelf());
    EXPECT_EQ(impact->transform()->parent(), pool->transform());
}

TEST_F(WeaponTrailPoolTest, TrailTemplateWithoutALineIsReportedAndGivesNoTrail) {
    // Drops the pool made in SetUp, which would otherwise make this one remove itself.
    ResetEngineState();
    auto* broken = GameObject::Create("Pool")->AddComponent<BulletPoolManager>();
    broken->trailTemplate = PlainTemplate("NotALine");
    broken->defaultPoolSize = 2;
    runner.Step();
    EXPECT_TRUE(broken->trailPool.empty());
    // A pool with an unusable template hands out null, so callers must expect it.
    EXPECT_EQ(broken->GetTrail(), nullptr);
    EXPECT_TRUE(Log::Contains("'NotALine' 没有 LineRenderer", LogLevel::Error));
}

}  // namespace
}  // namespace satchel
