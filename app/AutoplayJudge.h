#pragma once
// The bot's judgement: which quest, which map, what to loot, what to keep, store or sell.

#include <map>
#include <string>
#include <vector>

namespace satchel {

class ExplorationTrigger;
struct ItemData;
struct QuestData;

/// Counts of items by name: what the backpack and the safe box hold.
using ItemCounts = std::map<std::string, int>;

/// Decides from what the player can see (the offers, the world map, item values, what it
/// carries and has stored); it acts on nothing. A careless judge plays as a player who never
/// risks the dangerous maps, never uses the safe box and takes the first quest offered.
class AutoplayJudge {
public:
    /// Where a carried item goes when the bot is home.
    enum class Fate { Keep, Store, Sell };

    /// The quests that may be offered, to know which items are worth a stock.
    AutoplayJudge(bool careless, const std::vector<const QuestData*>& pools);

    /// True for the careless player.
    bool Careless() const { return careless_; }
    /// The destination to set off to, or none when the stamina allows none. A dangerous map
    /// wants a loaded weapon and money enough to buy the quest out if a death takes the loot.
    const ExplorationTrigger* ChooseMap(const std::vector<const ExplorationTrigger*>& places,
                                        int stamina, bool armed, bool covered) const;
    /// What accepting the quest is worth to the final score, in money, given what is held.
    double OfferWorth(const QuestData& quest, const ItemCounts& held, int money,
                      int contribution) const;
    /// The copies the quest still lacks of the item, given what is held.
    static int Missing(const QuestData& quest, const ItemData& item, const ItemCounts& held);
    /// How much an item deserves a place in the backpack: what the quest lacks first, then
    /// ammunition for the weapon in hand, then money per cell.
    double LootWorth(const ItemData& item, const QuestData* quest, const ItemCounts& carried,
                     const std::string& ammoType) const;
    /// What becomes of a carried item at home; `stored` counts the copies in the safe box.
    Fate AtHome(const ItemData& item, const QuestData* quest, const std::string& ammoType,
                int stored, int money, bool lastDay) const;

private:
    bool careless_;
    // The most copies of an item any quest asks for: the safe box keeps that many.
    ItemCounts stock_;
};

}  // namespace satchel
