/*
 * Checks the choices made for an automatic player: which map to visit, what a quest offer is
 * worth, and whether an item at home is kept, stored or sold. A judge is built from a careless
 * flag and a list of quests, and its answers are compared for inputs that differ in few places.
 * The map choice runs as a table over the same three places, while the other questions use a small
 * catalogue of items and one bandage quest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/AutoplayJudge.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "src/base/ExplorationTrigger.h"
#include "src/base/QuestData.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

// Two items a quest asks for, and a collectible no trader buys.
struct Catalogue {
    std::shared_ptr<ItemData> bandage = Item("绷带", 1000, true);
    std::shared_ptr<ItemData> vase = Item("青花瓷瓶", 500000, false);
    std::shared_ptr<ItemData> screw = Item("生锈的螺丝", 10, true);

    static std::shared_ptr<ItemData> Item(const char* name, int value, bool sellable) {
        auto item = MakeItemData(name, 1, 1);
        item->value = value;
        item->isSellable = sellable;
        return item;
    }
};

// Two bandages at 1000 each are handed in for 5000 money and 10 contribution points. The buyout
// cost of 8000 is the limit that the stranding test steps across.
QuestData BandageQuest(const Catalogue& items) {
    QuestData quest;
    quest.questName = "诊所的绷带";
    quest.requirement1 = {items.bandage, 2};
    quest.moneyReward = 5000;
    quest.contributionPointReward = 10;
    quest.buyoutCost = 8000;
    return quest;
}

struct MapCase {
    const char* name;
    bool careless;
    int stamina;
    bool armed;
    bool covered;
    const char* expected;  // empty: no departure
};

// GoogleTest finds this overload by its name and shows the case's name in messages instead of its
// raw bytes.
void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoplayJudgeMapTest : public testing::TestWithParam<MapCase> {
protected:
    ExplorationTrigger* Place(const char* scene, int cost, bool highRisk) {
        auto* trigger = GameObject::Create(scene)->AddComponent<ExplorationTrigger>();
        trigger->sceneNameToLoad = scene;
        trigger->staminaCost = cost;
        trigger->isHighRisk = highRisk;
        return trigger;
    }

    // A member, so it is built before the test body creates its objects and destroyed after the
    // body ends.
    HeadlessRunner runner;
};

TEST_P(AutoplayJudgeMapTest, TakesTheRichestMapItMayRisk) {
    const MapCase& c = GetParam();
    // Five stamina reach all three places, two reach the Ruins alone, and one reaches none.
    std::vector<const ExplorationTrigger*> places = {
        Place("Ruins", 2, false), Place("Dorms", 3, true), Place("Depot", 3, false)};
    // The judge gets no quests, so the cases differ just by the careless flag, the stamina and the
    // two conditions passed to ChooseMap.
    AutoplayJudge judge(c.careless, {});
    const ExplorationTrigger* chosen = judge.ChooseMap(places, c.stamina, c.armed, c.covered);
    // Staying home comes back as null, so the pointer is tested before its scene name is read.
    EXPECT_EQ(chosen ? chosen->sceneNameToLoad : std::string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayJudgeMapTest,
    testing::Values(MapCase{"ArmedAndCoveredGoesToTheHighRiskMap", false, 5, true, true, "Dorms"},
                    MapCase{"UnarmedStaysOnTheSafeMaps", false, 5, false, true, "Depot"},
                    MapCase{"AQuestThatADeathWouldStrandKeepsItSafe", false, 5, true, false,
                            "Depot"},
                    MapCase{"TheCarelessNeverRisksIt", true, 5, true, true, "Depot"},
                    MapCase{"TwoStaminaReachOnlyTheRuins", false, 2, true, true, "Ruins"},
                    MapCase{"OneStaminaStaysHome", false, 1, true, true, ""}),
    [](const testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

TEST(AutoplayJudgeTest, AMetQuestCostsTheItemsHandedIn) {
    Catalogue items;
    const QuestData quest = BandageQuest(items);
    AutoplayJudge judge(false, {&quest});
    // The two bandages in hand meet the quest in full, so having no money does not rule it out.
    const double worth = judge.OfferWorth(quest, {{"绷带", 2}}, 0, 0);
    const double lateWorth = judge.OfferWorth(quest, {{"绷带", 2}}, 0, 2000);
    // Contribution counts until the full share is reached, and not after.
    EXPECT_DOUBLE_EQ(lateWorth, 5000 - 2 * 1000);
    // The two calls differ in the last argument alone, 0 against 2000, so the gap is what the
    // contribution points add.
    EXPECT_GT(worth, lateWorth);
}

TEST(AutoplayJudgeTest, AQuestThatMightStrandTheDayIsNeverWorthIt) {
    Catalogue items;
    const QuestData quest = BandageQuest(items);
    AutoplayJudge judge(false, {&quest});
    // With no bandages in hand, 7999 is one short of the buyout cost and the worth is infinite,
    // while 8000 covers it and gives a finite worth. The check accepts an infinity of either sign.
    EXPECT_TRUE(std::isinf(judge.OfferWorth(quest, {}, 7999, 0)));
    EXPECT_FALSE(std::isinf(judge.OfferWorth(quest, {}, 8000, 0)));
    // What the missing copies may cost lowers the worth below that of a met quest.
    EXPECT_LT(judge.OfferWorth(quest, {}, 8000, 2000),
              judge.OfferWorth(quest, {{"绷带", 2}}, 0, 2000));
}

TEST(AutoplayJudgeTest, HomeKeepsWhatTheQuestAsksStoresCollectiblesAndAStock) {
    Catalogue items;
    const QuestData quest = BandageQuest(items);
    AutoplayJudge careful(false, {&quest});
    using Fate = AutoplayJudge::Fate;
    // Passing the quest is what keeps the bandage: the same call without it, further down, sells.
    EXPECT_EQ(careful.AtHome(*items.bandage, &quest, "9mm", 0, 0, false), Fate::Keep);
    EXPECT_EQ(careful.AtHome(*items.vase, nullptr, "9mm", 0, 0, false), Fate::Store);
    // Ample cash does not save the screw, because the judge's one quest does not ask for it.
    EXPECT_EQ(careful.AtHome(*items.screw, nullptr, "9mm", 0, 10'000'000, false), Fate::Sell);
    // The stock for later quests waits for cash in hand, and holds as many as a quest asks.
    EXPECT_EQ(careful.AtHome(*items.bandage, nullptr, "9mm", 0, 0, false), Fate::Sell);
    // The fourth argument counts copies already stored. The quest asks for two, so one leaves room
    // for another and two fill the stock.
    EXPECT_EQ(careful.AtHome(*items.bandage, nullptr, "9mm", 1, 10'000'000, false), Fate::Store);
    EXPECT_EQ(careful.AtHome(*items.bandage, nullptr, "9mm", 2, 10'000'000, false), Fate::Sell);
    // Nothing carried counts at the settlement.
    EXPECT_EQ(careful.AtHome(*items.bandage, nullptr, "9mm", 0, 10'000'000, true), Fate::Sell);

    // The same quest list with the other flag: the vase is kept instead of stored, and the bandage
    // is sold even with the cash that would let a careful judge stock it.
    AutoplayJudge careless(true, {&quest});
    EXPECT_EQ(careless.AtHome(*items.vase, nullptr, "9mm", 0, 0, false), Fate::Keep);
    EXPECT_EQ(careless.AtHome(*items.bandage, nullptr, "9mm", 0, 10'000'000, false), Fate::Sell);
}

}  // namespace
}  // namespace satchel
