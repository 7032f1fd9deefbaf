/*
 * Checks the daily quest rules directly on the managers: what is offered, what handing in or
 * buying out takes and pays, and what a new day resets. A typical test puts items into the
 * backpack, accepts a quest through Accepted, tries to finish it and compares Remaining and the
 * player's money. Refusals are recognised by the warning panel's text. Unless a test calls
 * Initialize, the player starts with 2000 money, on which the expected sums rest.
 */
#include <algorithm>
#include <set>

#include "tests/src/base/BaseFixture.h"

namespace satchel {
namespace {

class DailyQuestTest : public BaseFixture {
protected:
    std::shared_ptr<ItemData> itemA = MakeItemData("A", 1, 1);
    std::shared_ptr<ItemData> itemB = MakeItemData("B", 2, 1);

    // Uses AcceptQuest, not TryAcceptQuest, whose once-a-day rule answers with a warning. An
    // amountB of 0 leaves the second requirement at its default, which makes a quest for one kind
    // of item.
    std::shared_ptr<QuestData> Accepted(int amountA, int amountB, int reward = 300,
                                        int cost = 500) {
        auto quest = Quest("Deliver");
        quest->requirement1 = {itemA, amountA};
        if (amountB > 0) quest->requirement2 = {itemB, amountB};
        quest->moneyReward = reward;
        quest->contributionPointReward = 15;
        quest->buyoutCost = cost;
        quests->AcceptQuest(quest);
        return quest;
    }
    std::vector<std::string> Remaining() const {
        std::vector<std::string> cells;
        for (int x = 0; x < backpack->GridSizeWidth(); ++x) {
            for (int y = 0; y < backpack->GridSizeHeight(); ++y) {
                const InventoryItem* item = backpack->GetItem(x, y);
                // Counts an item only at its origin, so a B covering two cells gives one entry. An
                // A at column 0, row 0 reads "A00".
                if (item && item->onGridPositionX == x && item->onGridPositionY == y) {
                    cells.push_back(item->data->itemName + std::to_string(x) + std::to_string(y));
                }
            }
        }
        return cells;
    }
};

TEST_F(DailyQuestTest, ADayOffersOneEasyQuestFirstAndTwoMoreAllDistinct) {
    // Repeated over many draws, because a single one could meet the rules by chance.
    for (int day = 0; day < 20; ++day) {
        quests->GenerateDailyQuests();
        ASSERT_EQ(quests->todaysOfferedQuests.size(), 3u);
        EXPECT_EQ(quests->todaysOfferedQuests[0]->questName[0], 'E');
        std::set<const QuestData*> distinct;
        for (const auto& quest : quests->todaysOfferedQuests) distinct.insert(quest.get());
        EXPECT_EQ(distinct.size(), 3u);
    }
    // With one quest in all, the offer shrinks to one instead of repeating it.
    quests->easyQuestPool = {Quest("Only")};
    quests->hardQuestPool.clear();
    quests->GenerateDailyQuests();
    EXPECT_EQ(quests->todaysOfferedQuests.size(), 1u);
}

TEST_F(DailyQuestTest, HandingInTakesCopiesFromTheLastColumnAndRowFirstAndPays) {
    Put(itemA, 0, 0);
    Put(itemA, 3, 0);
    Put(itemA, 3, 2);
    Put(itemB, 1, 1);
    // Two of the three A are wanted. Searching from the last column and row takes the ones at 3,2
    // and 3,0 and leaves the one at 0,0.
    auto quest = Accepted(2, 1);
    quests->TryCompleteQuestWithItems(quest);
    EXPECT_EQ(Remaining(), std::vector<std::string>{"A00"});
    // 2000 at the start plus the reward of 300.
    EXPECT_EQ(stats->Money(), 2300);
    EXPECT_EQ(stats->ContributionPoints(), 15);
    EXPECT_EQ(days->contributionEarnedToday, 15);
    EXPECT_EQ(quests->CheckAdvanceDayCondition(), AdvanceDayCondition::CanAdvance);

    // Finishing a quest does not free the day for another one.
    quests->TryAcceptQuest(quests->todaysOfferedQuests[0]);
    EXPECT_EQ(WarningText(), "一天只能接受一次任务。");
}

TEST_F(DailyQuestTest, TooFewItemsRemoveNothing) {
    Put(itemA, 0, 0);
    Put(itemB, 1, 1);  // two cells, still one copy
    // There is enough of A but only one B where two are wanted. The A must stay too, so both
    // amounts have to be checked before anything is removed.
    auto quest = Accepted(1, 2);
    quests->TryCompleteQuestWithItems(quest);
    EXPECT_EQ(WarningText(), "所需物品不足，无法完成任务。");
    EXPECT_EQ(Remaining().size(), 2u);
    EXPECT_EQ(quests->CheckAdvanceDayCondition(), AdvanceDayCondition::QuestNotCompleted);
}

TEST_F(DailyQuestTest, AQuestWithoutASecondItemNeedsOnlyTheFirst) {
    Put(itemA, 2, 2);
    quests->TryCompleteQuestWithItems(Accepted(1, 0));
    EXPECT_TRUE(Remaining().empty());
    EXPECT_EQ(quests->currentAcceptedQuest, nullptr);
}

TEST_F(DailyQuestTest, BuyingOutCostsTheBuyoutAndStillPaysTheReward) {
    stats->Initialize(600, 0, 5, 60);
    quests->CompleteQuestWithBuyout(Accepted(5, 0));
    // 600 less the buyout of 500 plus the reward of 300.
    EXPECT_EQ(stats->Money(), 400);
    EXPECT_EQ(stats->ContributionPoints(), 15);

    quests->HandleNewDay();
    // One short of the price, to test the limit itself: nothing is taken and no reward is paid.
    stats->Initialize(499, 0, 5, 60);
    quests->CompleteQuestWithBuyout(Accepted(5, 0));
    EXPECT_EQ(WarningText(), "金钱不足！\n需要 $500");
    EXPECT_EQ(stats->Money(), 499);
}

TEST_F(DailyQuestTest, AnotherQuestThanTheAcceptedOneIsIgnored) {
    Put(itemA, 0, 0);
    Accepted(1, 0);
    auto other = Quest("Other");
    // The backpack could satisfy this quest, so only its not being the accepted one keeps the item
    // and the money in place.
    other->requirement1 = {itemA, 1};
    quests->TryCompleteQuestWithItems(other);
    quests->CompleteQuestWithBuyout(other);
    EXPECT_EQ(Remaining().size(), 1u);
    EXPECT_EQ(stats->Money(), 2000);
}

TEST_F(DailyQuestTest, ANewDayExpiresTheOpenQuestAndAllowsAnother) {
    // Nine A are wanted and none is carried, so the quest is still open when the day ends.
    auto quest = Accepted(9, 0);
    days->StartDayTransition();
    EXPECT_TRUE(Log::Contains("任务 'Deliver' 已过期，任务失败。"));
    EXPECT_FALSE(quests->hasAcceptedQuestToday);
    EXPECT_EQ(quests->todaysOfferedQuests.size(), 3u);
    // Goes through the checked way of accepting, which shows that the new day has lifted the
    // once-a-day limit.
    quests->TryAcceptQuest(quests->todaysOfferedQuests[1]);
    EXPECT_EQ(quests->currentAcceptedQuest, quests->todaysOfferedQuests[1]);
}

}  // namespace
}  // namespace satchel
