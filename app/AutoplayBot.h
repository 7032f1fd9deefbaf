#pragma once
// The bot of `satchel --autoplay`: plays the run through the scenes a player sees.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/AutoplayJudge.h"
#include "app/AutoplayWalker.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace satchel {

class ChestController;
class ExplorationTrigger;
class GameObject;
class InventoryItem;
class ItemGrid;
struct QuestData;

/// Starts a new game from the main menu and plays day after day: takes the quest most worth
/// it, sets off to the richest map its stamina and weapon allow (as often as the stamina
/// lasts), loots chests, shoots what attacks, leaves by the exit, sells what is not worth
/// keeping, stores valuables in the safe box, hands the quest in or buys it out and sleeps,
/// until the day-30 settlement (or the number of days asked for). It acts only through taps,
/// drags and keys; it reads the game's state to decide. One line per day goes to `out`.
class AutoplayBot : public Component {
public:
    /// Days to play before stopping; -1 plays to the settlement.
    int daysToPlay = -1;
    /// Plays as a careless player: ordinary maps only, nothing stored, the first quest offered.
    bool careless = false;
    /// Where the day lines and the final line go.
    std::ostream* out = nullptr;
    /// Called once when the run is over, with the exit status and, on failure, why.
    std::function<void(int, const std::string&)> finished;

    void Start() override;
    void Update() override;

private:
    Routine Play();
    Routine PlayDay();
    Routine StartNewGame();
    Routine ArriveIn(const char* scene);
    Routine AcceptQuest();
    Routine Trips();
    Routine Depart(const ExplorationTrigger* place);
    Routine Expedition(int chests);
    Routine LootChest(ChestController* target);
    Routine TakeLoot();
    Routine MakeRoomFor(InventoryItem* wanted);
    Routine LeaveByExit();
    Routine SettleQuest();
    Routine SellCheapItems();
    Routine Sell(const std::vector<Ref<InventoryItem>>* items);
    Routine RaiseMoney(int needed);
    Routine UseSafeBox();
    Routine FetchFromSafeBox(ItemGrid* safe);
    Routine StoreInSafeBox(ItemGrid* safe, std::vector<Ref<InventoryItem>>* waiting);
    Routine Move(InventoryItem* item, ItemGrid* to, Vec2Int cell);
    Routine ArmFromBackpack();
    Routine Settle();
    Routine EnterDailyCode();
    Routine ListenToRadio();
    Routine Upgrade(ItemGrid* chest);
    Routine Sleep();
    Routine Click(const char* name);
    Routine Tap(GameObject* object);
    Until Expect(const std::string& what, float seconds, std::function<bool()> condition);
    void ReadSettlement();
    void Fail(const std::string& why);
    void Succeed(const std::string& line);
    ChestController* NearestChest() const;
    AutoplayJudge::Fate FateOf(const InventoryItem& item) const;
    std::vector<Ref<InventoryItem>> Carried() const;
    ItemCounts Count(const std::vector<Ref<InventoryItem>>& items) const;
    ItemCounts Held() const;
    std::string AmmoInHand() const;
    bool Armed() const;
    bool LastDay() const;
    bool Hurt() const;
    std::optional<Vec2Int> Approach(Vec2Int cell) const;

    std::unique_ptr<AutoplayWalker> walker_;
    std::unique_ptr<AutoplayJudge> judge_;
    // What the safe box held when last looked into, and its worth.
    ItemCounts stored_;
    long long storedValue_ = 0;
    // The part of it a trader would buy: what a buyout can be raised from.
    long long storedForSale_ = 0;
    std::vector<std::string> mapsToday_;
    // Today's code of the safe boxes that take the daily one, as the radio read it out.
    std::string dailyCode_;
    std::vector<Ref<ChestController>> visited_;
    std::string waitingFor_;
    double deadline_ = 0.0;
    double tripDeadline_ = 0.0;
    std::string questOutcome_;
    int daysPlayed_ = 0;
    std::optional<int> status_;
    std::string reason_;
    bool over_ = false;
};

}  // namespace satchel
