/*
 * Pins the arithmetic of PlayerStats, its limits, and the order of its events and log messages.
 * The fixture turns each event into a line of text in one list, so a single comparison checks
 * which events came, in what order and with what values. Health is held between zero and the
 * maximum by damage, healing and SetHealth(), while Initialize() accepts more and money and
 * stamina may fall below zero. Tests that prepare a state first clear the list, so that only the
 * step under test is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/game/PlayerStats.h"

namespace satchel {
namespace {

class PlayerStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        stats = GameObject::Create("Stats")->AddComponent<PlayerStats>();
        runner.Step();
        // Subscribing after the first frame keeps anything raised during start-up out of the list.
        stats->OnMoneyChanged.Subscribe(*stats,
                                        [this](int v) { Record("money " + std::to_string(v)); });
        stats->OnContributionChanged.Subscribe(
            *stats, [this](int v) { Record("contribution " + std::to_string(v)); });
        stats->OnStaminaChanged.Subscribe(
            *stats, [this](int v) { Record("stamina " + std::to_string(v)); });
        stats->OnHealthChanged.Subscribe(*stats, [this](int current, int max) {
            Record("health " + std::to_string(current) + "/" + std::to_string(max));
        });
        stats->OnPlayerDamaged.Subscribe(*stats, [this] { Record("damaged"); });
        stats->OnPlayerDied.Subscribe(*stats, [this] { Record("died"); });
        Log::ClearCapture();
    }
    void Record(std::string what) { events.push_back(std::move(what)); }

    HeadlessRunner runner;
    PlayerStats* stats = nullptr;
    std::vector<std::string> events;
};

TEST_F(PlayerStatsTest, FreshInstanceStartsWithTheRunDefaultsAndSurvivesSceneLoads) {
    EXPECT_EQ(PlayerStats::Instance.get(), stats);
    // Other tests calculate from these starting values, for example 2000 + 5 = 2005 money, so
    // changing a default changes their expected results too.
    EXPECT_EQ(stats->Money(), 2000);
    EXPECT_EQ(stats->ContributionPoints(), 0);
    EXPECT_EQ(stats->Stamina(), 5);
    EXPECT_EQ(stats->CurrentHealth(), 60);
    EXPECT_EQ(stats->MaxHealth(), 60);
    // Belonging to the persistent scene is what lets the object outlive scene loads.
    EXPECT_EQ(stats->gameObject()->sceneHandle(), World::PersistentScene);
}

/// Counts, during each frame's updates, the statistics objects that still exist.
class StatsCounter : public Component {
public:
    std::vector<size_t> counts;
    void Update() override { counts.push_back(FindObjectsOfType<PlayerStats>(true).size()); }
};

TEST_F(PlayerStatsTest, SecondCopyDestroysItselfAtOnceAndLeavesTheFirstUntouched) {
    stats->AddMoney(5);
    auto* copy = GameObject::Create("Copy")->AddComponent<PlayerStats>();
    // Taken before the step because the raw pointer must not be used once the copy is destroyed,
    // while the Ref then tests as false.
    Ref<GameObject> copyObject = copy->gameObject();
    // Its Update() runs in the same frame, so a count of 1 shows that the copy was gone before
    // updates began and not merely by the end of the frame.
    auto* counter = GameObject::Create("Counter")->AddComponent<StatsCounter>();
    runner.Step();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(counter->counts, (std::vector<size_t>{1}));
    EXPECT_EQ(PlayerStats::Instance.get(), stats);
    EXPECT_EQ(stats->Money(), 2005);
}

TEST_F(PlayerStatsTest, TenPointHitsKillOnceAndAfterDeathNothingChanges) {
    // Six hits of 10 use up the 60 points exactly, so death has to occur at zero and not only
    // below it.
    for (int i = 0; i < 6; ++i) stats->TakeDamage(10);
    EXPECT_EQ(stats->CurrentHealth(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "died"), 1);
    EXPECT_TRUE(Log::Contains("玩家受到 10 点伤害，剩余血量: 0"));
    events.clear();
    Log::ClearCapture();
    // A hit on a dead player must leave no trace, neither an event nor a message.
    stats->TakeDamage(10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(PlayerStatsTest, OverkillStopsAtZeroAndRaisesHealthDamagedDiedInOrder) {
    stats->TakeDamage(100);
    EXPECT_EQ(stats->CurrentHealth(), 0);
    // 60 - 100 would be -40, but the event already carries the limited value. Listeners to damage
    // and death are called after health has been updated.
    EXPECT_EQ(events, (std::vector<std::string>{"health 0/60", "damaged", "died"}));
}

TEST_F(PlayerStatsTest, NegativeDamageHealsButNotPastTheMaximum) {
    stats->SetHealth(50);
    events.clear();
    stats->TakeDamage(-30);
    EXPECT_EQ(stats->CurrentHealth(), 60);
    // 50 + 30 would be 80 and is cut to 60. The damaged event is raised even though health went
    // up.
    EXPECT_EQ(events, (std::vector<std::string>{"health 60/60", "damaged"}));
}

struct HealCase {
    const char* name;
    int startHealth;
    int amount;
    int expectedHealth;
    // Covers the event and the log message together: a refused heal produces neither.
    bool raises;
};

void PrintTo(const HealCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerStatsHealTest : public PlayerStatsTest,
                            public ::testing::WithParamInterface<HealCase> {};

TEST_P(PlayerStatsHealTest, HealsOnlyALivingPlayerBelowFullHealth) {
    const HealCase& c = GetParam();
    // SetHealth() can bring health to 0 without a death event, which prepares the dead case
    // directly.
    stats->SetHealth(c.startHealth);
    events.clear();
    stats->Heal(c.amount);
    EXPECT_EQ(stats->CurrentHealth(), c.expectedHealth);
    EXPECT_EQ(events.size(), c.raises ? 1u : 0u);
    EXPECT_EQ(Log::ContainsAny("玩家恢复"), c.raises);
}

// 30 + 100 is cut to 60, and 30 + 5 gives 35. The test names come from PrintTo(), so case names
// may contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Limits, PlayerStatsHealTest,
                         ::testing::Values(HealCase{"AtFullHealth", 60, 5, 60, false},
                                           HealCase{"DeadStaysDead", 0, 5, 0, false},
                                           HealCase{"CappedAtTheMaximum", 30, 100, 60, true},
                                           HealCase{"Ordinary", 30, 5, 35, true}),
                         ::testing::PrintToStringParamName());

TEST_F(PlayerStatsTest, SetHealthClampsAndRevivesWithoutADeathCheck) {
    stats->TakeDamage(60);
    events.clear();
    stats->SetHealth(-5);
    EXPECT_EQ(stats->CurrentHealth(), 0);
    stats->SetHealth(500);
    EXPECT_EQ(stats->CurrentHealth(), 60);
    // The first entry appears although health was already 0, so the event is raised even without a
    // change. No "died" follows, and 500 is cut to 60, which brings the player back to life.
    EXPECT_EQ(events, (std::vector<std::string>{"health 0/60", "health 60/60"}));
}

TEST_F(PlayerStatsTest, InitializeWithZeroHealthLoadsFullHealthAndRaisesInOrder) {
    // The arguments are money, contribution, stamina and health. A health of 0 is replaced by the
    // maximum, so loading never produces a dead player from it.
    stats->Initialize(100, 7, 2, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"money 100", "contribution 7", "stamina 2",
                                                "health 60/60"}));
    EXPECT_TRUE(Log::Contains(
        "[PlayerStats] 已从存档加载数据: Money=$100, Contribution=7, Stamina=2, Health=60/60"));
}

TEST_F(PlayerStatsTest, InitializeTakesHealthAboveTheMaximumAsItIs) {
    stats->Initialize(1, 0, 0, 75);
    // The maximum is 60, yet 75 stays, unlike in SetHealth().
    EXPECT_EQ(stats->CurrentHealth(), 75);
}

TEST_F(PlayerStatsTest, DeductingWithoutEnoughMoneyGoesNegative) {
    EXPECT_FALSE(stats->HasEnoughMoney(5000));
    // Deducting does not ask HasEnoughMoney(), so the check is left to the caller: 2000 - 5000 =
    // -3000.
    stats->DeductMoney(5000);
    EXPECT_EQ(stats->Money(), -3000);
    EXPECT_EQ(events, (std::vector<std::string>{"money -3000"}));
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(PlayerStatsTest, StaminaChangesRaiseThenLog) {
    // This subscriber fails if the message has already been logged when the event arrives, which
    // fixes the order.
    stats->OnStaminaChanged.Subscribe(*stats, [](int) { EXPECT_TRUE(Log::captured().empty()); });
    stats->DeductStamina(7);
    EXPECT_EQ(stats->Stamina(), -2);
    EXPECT_FALSE(stats->HasEnoughStamina(1));
    EXPECT_TRUE(Log::Contains("消耗了 7 点体力，剩余体力: -2"));
    Log::ClearCapture();
    stats->OnStaminaChanged.Clear();
    // Stamina went from 5 to 5 - 7 = -2, and adding 3 brings it to 1.
    stats->AddStamina(3);
    EXPECT_TRUE(Log::Contains("体力恢复了 3 点，当前体力: 1"));
}

TEST_F(PlayerStatsTest, ContributionOnlyGrows) {
    stats->AddContribution(4);
    stats->AddContribution(6);
    EXPECT_EQ(stats->ContributionPoints(), 10);
    // The event carries the new total, not the amount added: 4, then 4 + 6 = 10.
    EXPECT_EQ(events, (std::vector<std::string>{"contribution 4", "contribution 10"}));
}

}  // namespace
}  // namespace satchel
