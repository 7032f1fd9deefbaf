#include "app/AutoplayJudge.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/base/ExplorationTrigger.h"
#include "src/base/QuestData.h"
#include "src/inventory/ItemData.h"
#include "src/inventory/ItemEnums.h"

namespace satchel {

namespace {

// The settlement's measures: the wealth and the contribution that earn their full shares.
constexpr double kFullWealth = 30'000'000.0;
constexpr double kFullContribution = 2000.0;
constexpr double kWealthPoints = 70.0;
// One contribution point is worth this much money to the final score (until the full share).
constexpr double kPointMoney =
    kFullWealth / kWealthPoints * (100.0 - kWealthPoints) / kFullContribution;
// Cash kept at hand before the bot puts anything sellable away.
constexpr int kCashReserve = 450'000;
// Ammunition boxes for the weapon in hand worth carrying.
constexpr int kAmmoBoxes = 3;

// A rough chance that a trip turns up one more copy of an item of this rarity.
double FindChance(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
            return 0.6;
        case ItemRarity::Uncommon:
            return 0.4;
        case ItemRarity::Rare:
            return 0.25;
        default:
            return 0.08;
    }
}

int Count(const ItemCounts& counts, const std::string& name) {
    auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

template <typename Visit>
void EachRequirement(const QuestData& quest, Visit visit) {
    for (const QuestRequirement* need : {&quest.requirement1, &quest.requirement2}) {
        if (need->itemData && need->amount > 0) visit(*need->itemData, need->amount);
    }
}

bool Asks(const QuestData* quest, const ItemData& item) {
    bool asked = false;
    if (quest)
        EachRequirement(*quest, [&](const ItemData& need, int) {
            asked = asked || need.itemName == item.itemName;
        });
    return asked;
}

}  // namespace

AutoplayJudge::AutoplayJudge(bool careless, const std::vector<const QuestData*>& pools)
    : careless_(careless) {
    for (const QuestData* quest : pools) {
        EachRequirement(*quest, [this](const ItemData& item, int amount) {
            stock_[item.itemName] = std::max(stock_[item.itemName], amount);
        });
    }
}

const ExplorationTrigger* AutoplayJudge::ChooseMap(
    const std::vector<const ExplorationTrigger*>& places, int stamina, bool armed,
    bool covered) const {
    const ExplorationTrigger* choice = nullptr;
    for (const ExplorationTrigger* place : places) {
        if (place->staminaCost > stamina) continue;
        // The dangerous maps never for the careless player.
        if (place->isHighRisk && (careless_ || !armed || !covered)) continue;
        // The richest reachable map: the one that costs the most (and risks the most).
        auto rank = [](const ExplorationTrigger* p) { return p->staminaCost + 10 * p->isHighRisk; };
        if (!choice || rank(place) > rank(choice)) choice = place;
    }
    return choice;
}

int AutoplayJudge::Missing(const QuestData& quest, const ItemData& item, const ItemCounts& held) {
    int missing = 0;
    EachRequirement(quest, [&](const ItemData& need, int amount) {
        if (need.itemName == item.itemName)
            missing = std::max(0, amount - Count(held, item.itemName));
    });
    return missing;
}

double AutoplayJudge::OfferWorth(const QuestData& quest, const ItemCounts& held, int money,
                                 int contribution) const {
    double spent = 0.0;  // the value of the items handed in
    double found = 1.0;  // the chance that the missing copies turn up today
    EachRequirement(quest, [&](const ItemData& item, int amount) {
        spent += double(item.value) * amount;
        found *= std::pow(FindChance(item.rarity), Missing(quest, item, held));
    });
    // A quest that may have to be bought out with money the player does not have would keep
    // the day from ending.
    if (found < 1.0 && quest.buyoutCost > money) return -std::numeric_limits<double>::infinity();
    const double points =
        std::clamp(kFullContribution - contribution, 0.0, double(quest.contributionPointReward));
    const double cost = found * spent + (1.0 - found) * quest.buyoutCost;
    return quest.moneyReward + points * kPointMoney - cost;
}

double AutoplayJudge::LootWorth(const ItemData& item, const QuestData* quest,
                                const ItemCounts& carried, const std::string& ammoType) const {
    if (quest && Missing(*quest, item, carried) > 0) return 1e12;
    if (item.itemType == ItemType::Ammunition && item.ammoType == ammoType &&
        Count(carried, item.itemName) < kAmmoBoxes)
        return 1e11;
    // What the safe box keeps for later quests is worth more than its price.
    const double stock = !careless_ && stock_.contains(item.itemName) ? 2.0 : 1.0;
    return stock * double(item.value) / (item.width * item.height);
}

AutoplayJudge::Fate AutoplayJudge::AtHome(const ItemData& item, const QuestData* quest,
                                          const std::string& ammoType, int stored, int money,
                                          bool lastDay) const {
    if (Asks(quest, item)) return Fate::Keep;
    const bool sellable = item.isSellable && !item.isSpecial;
    if (!sellable) return !careless_ && item.value > 0 ? Fate::Store : Fate::Keep;
    // Nothing carried counts at the settlement: on the last day the kit goes too.
    if (lastDay) return Fate::Sell;
    if (item.itemType == ItemType::Ammunition && item.ammoType == ammoType) return Fate::Keep;
    // A spare weapon waits at home for the day a death on a dangerous map takes the one in hand.
    if (item.itemType == ItemType::Firearm)
        return !careless_ && stored < 1 ? Fate::Store : Fate::Sell;
    // A stock only once the cash could buy any easy quest out: money stored is not spendable.
    if (!careless_ && money >= kCashReserve && stored < Count(stock_, item.itemName))
        return Fate::Store;
    return Fate::Sell;
}

}  // namespace satchel
