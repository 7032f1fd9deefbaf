#pragma once
// The bot of `satchel --autoplay`: plays the run through the scenes a player sees.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/AutoplayWalker.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace satchel {

class ChestController;
class GameObject;
class InventoryItem;
struct QuestData;

/// Starts a new game from the main menu and plays day after day: takes a quest, sets off to the
/// first map, loots chests, shoots what attacks, leaves by the exit, hands the quest in or buys
/// it out, sells what is not worth keeping, stores the rest in the safe box and sleeps, until
/// the day-30 settlement (or the number of days asked for). It acts only through taps, drags and
/// keys; it reads the game's state to decide. One line per day goes to `out`.
class AutoplayBot : public Component {
public:
    /// Days to play before stopping; -1 plays to the settlement.
    int daysToPlay = -1;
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
    Routine Depart();
    Routine Expedition();
    Routine LootChest(ChestController* target);
    Routine TakeLoot();
    Routine LeaveByExit();
    Routine SettleQuest();
    Routine SellCheapItems();
    Routine Sleep();
    Routine Click(const char* name);
    Routine Tap(GameObject* object);
    Until Expect(const std::string& what, float seconds, std::function<bool()> condition);
    void ReadSettlement();
    void Fail(const std::string& why);
    void Succeed(const std::string& line);
    ChestController* NearestChest() const;
    bool Kept(const InventoryItem& item) const;
    std::optional<Vec2Int> Approach(Vec2Int cell) const;

    std::unique_ptr<AutoplayWalker> walker_;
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
