#include "app/AutoplayBot.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "app/AutoplayHands.h"
#include "app/AutoplayWalker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedUi.h"
#include "engine/ui/Text.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/Day29SettlementController.h"
#include "src/base/ExplorationTrigger.h"
#include "src/base/QuestData.h"
#include "src/base/QuestOfferUI.h"
#include "src/base/TimeManager.h"
#include "src/containers/ChestController.h"
#include "src/containers/PlayerChestUIManager.h"
#include "src/game/PlayerStats.h"
#include "src/game/SceneTrigger.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemData.h"
#include "src/inventory/ItemEnums.h"
#include "src/inventory/ItemGrid.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/player/PlayerController.h"

namespace satchel {

namespace {

constexpr const char* kHome = "BaseHomeAndWorldMap";
constexpr const char* kTutorial = "NewManTeach";
// The ordinary map: dying there costs the day, not the backpack.
constexpr const char* kMap = "Expedition01";
// Chests opened per expedition; the rest of the day's time goes to the way out.
constexpr int kChestsPerTrip = 4;
// Seconds a panel takes to slide in or out.
constexpr float kPanelSettle = 0.6f;
// Walks to the exit before the bot calls it unreachable: a monster that walks the same way
// and stops to talk can hold a corridor for a while.
constexpr int kExitAttempts = 12;
// Game seconds an expedition may take before the bot calls it stuck.
constexpr float kTripSeconds = 900.0f;

bool Shown(const char* name) {
    return GameObject::Find(name) != nullptr;
}

std::string ActiveScene() {
    return SceneManager::GetActiveScene().name;
}

bool Active(const Ref<Button>& button) {
    return button && button->gameObject()->activeInHierarchy();
}

// True when the backpack holds what the requirement asks for (an empty one asks nothing).
bool Holds(const QuestRequirement& requirement) {
    return !requirement.itemData || requirement.amount <= 0 ||
           DailyQuestManager::Instance->CheckInventoryForItem(requirement.itemData,
                                                              requirement.amount);
}

bool Asks(const QuestRequirement& requirement, const ItemData& item) {
    return requirement.itemData && requirement.itemData->itemName == item.itemName;
}

// The screen point at the centre of the item's footprint with its top-left cell at `cell`.
Vec2 PointIn(const ItemGrid& grid, const InventoryItem& item, Vec2Int cell) {
    Vec3 topLeft = grid.rectTransform->GetWorldCorners()[1];
    return {topLeft.x + (cell.x + item.WIDTH() * 0.5f) * ItemGrid::tileSizeWidth,
            topLeft.y - (cell.y + item.HEIGHT() * 0.5f) * ItemGrid::tileSizeHeight};
}

// The whole number at the end of a text ("最终评分 73" gives 73).
int TrailingNumber(const std::string& text) {
    std::string plain = Log::StripTags(text);
    size_t end = plain.find_last_of("0123456789");
    if (end == std::string::npos) return -1;
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(plain[start - 1]))) --start;
    return std::stoi(plain.substr(start, end - start + 1));
}

}  // namespace

void AutoplayBot::Start() {
    StartRoutine(Play());
}

void AutoplayBot::Update() {
    if (over_) {
        if (!status_) return;
        StopAllRoutines();
        int status = *status_;
        status_.reset();
        if (finished) finished(status, reason_);
        return;
    }
    if (!waitingFor_.empty() && Time::unscaledTime > deadline_)
        Fail("gave up waiting for " + waitingFor_ + " in " + ActiveScene());
    if (tripDeadline_ > 0.0 && Time::unscaledTime > tripDeadline_)
        Fail("the expedition took longer than " + std::to_string(int(kTripSeconds)) + " s" +
             (walker_ ? " (" + walker_->Describe() + ")" : std::string()));
}

void AutoplayBot::Fail(const std::string& why) {
    if (over_) return;
    over_ = true;
    status_ = 1;
    reason_ = why;
    Log::Info("[Autoplay] " + why);
}

void AutoplayBot::Succeed(const std::string& line) {
    if (over_) return;
    over_ = true;
    status_ = 0;
    if (out) *out << line << std::endl;
}

// Not a routine itself: the wait it returns is kept in a local of the caller and awaited
// there, since temporaries with destructors inside a co_await are freed twice by GCC 12.
Until AutoplayBot::Expect(const std::string& what, float seconds, std::function<bool()> condition) {
    waitingFor_ = what;
    deadline_ = Time::unscaledTime + seconds;
    return Until([this, condition = std::move(condition)] {
        if (!over_ && !condition()) return false;
        waitingFor_.clear();
        return true;
    });
}

Routine AutoplayBot::Click(const char* name) {
    const std::string button = name;
    Until shown = Expect("the button " + button, 10.0f, [button] { return Shown(button.c_str()); });
    co_await shown;
    if (over_) co_return;
    co_await Tap(GameObject::Find(button));
}

// The object is read before the first wait, while the caller's pointer still holds.
Routine AutoplayBot::Tap(GameObject* object) {
    std::optional<Vec2> at = object ? ScriptedUi::ScreenCentreOf(*object) : std::nullopt;
    if (!at) {
        Fail("a button to press is not on screen in " + ActiveScene());
        co_return;
    }
    // Said in the log when something else would take the tap: what covered the button.
    std::vector<RaycastResult> under = EventSystem::Get().RaycastAll(*at);
    if (!under.empty() && under.front().gameObject &&
        !under.front().gameObject->transform()->IsChildOf(object->transform()))
        Log::Info("[Autoplay] " + object->name + " is covered by " +
                  under.front().gameObject->name);
    co_await AutoplayHands::Tap(*at);
    co_await NextFrame();
}

Routine AutoplayBot::ArriveIn(const char* name) {
    const std::string scene = name;
    Until loaded = Expect("the scene " + scene, 30.0f, [scene] { return ActiveScene() == scene; });
    co_await loaded;
    // The interface takes the scene's shape a moment after the load.
    co_await RealSeconds(0.3f);
}

Routine AutoplayBot::Play() {
    co_await StartNewGame();
    while (!over_) co_await PlayDay();
}

Routine AutoplayBot::StartNewGame() {
    co_await ArriveIn("TrueMainMenu");
    co_await Click("NewGameButton");
    // A new game may begin with the tutorial, played like any map: its chest, then its exit.
    Until begun = Expect("the first scene of the game", 30.0f,
                         [] { return ActiveScene() == kHome || ActiveScene() == kTutorial; });
    co_await begun;
    if (ActiveScene() == kTutorial) {
        co_await ArriveIn(kTutorial);
        if (!over_) co_await Expedition();
    }
    if (!over_) co_await ArriveIn(kHome);
}

Routine AutoplayBot::PlayDay() {
    if (Shown("FinalSettlementPanel")) {
        ReadSettlement();
        co_return;
    }
    const int day = TimeManager::Instance->CurrentDay();
    co_await AcceptQuest();
    if (!over_) co_await Depart();
    if (!over_) co_await SellCheapItems();
    if (!over_) co_await SettleQuest();
    if (over_) co_return;
    const PlayerStats& stats = *PlayerStats::Instance;
    if (out) {
        *out << "day " << day << ": " << questOutcome_ << ", money " << stats.Money()
             << ", contribution " << stats.ContributionPoints() << ", stamina " << stats.Stamina()
             << std::endl;
    }
    if (daysToPlay > 0 && ++daysPlayed_ >= daysToPlay) {
        Succeed("played " + std::to_string(daysPlayed_) + " days, money " +
                std::to_string(stats.Money()) + ", contribution " +
                std::to_string(stats.ContributionPoints()));
        co_return;
    }
    co_await Sleep();
    if (!over_) co_await ArriveIn(kHome);
}

Routine AutoplayBot::AcceptQuest() {
    DailyQuestManager& quests = *DailyQuestManager::Instance;
    if (quests.hasAcceptedQuestToday) co_return;
    co_await Click("QuestButton");
    co_await RealSeconds(kPanelSettle);
    // The cheapest to buy out: the one that still lets the day end when the loot falls short.
    QuestOfferUI* choice = nullptr;
    for (QuestOfferUI* card : FindObjectsOfType<QuestOfferUI>()) {
        if (!Active(card->acceptButton) || !card->currentQuest) continue;
        if (!choice || card->currentQuest->buyoutCost < choice->currentQuest->buyoutCost)
            choice = card;
    }
    if (!choice) {
        Fail("the quest panel offers no quest to accept");
        co_return;
    }
    co_await Tap(choice->acceptButton->gameObject());
    co_await Click("ConfirmQuestButton");
    co_await RealSeconds(kPanelSettle);
    co_await Click("QuestCloseButton");
    co_await RealSeconds(kPanelSettle);
    if (!quests.currentAcceptedQuest && !over_) Fail("the quest was not accepted");
}

Routine AutoplayBot::Depart() {
    const std::string marker = std::string(kMap) + "Destination";
    GameObject* destination = GameObject::Find(marker);
    auto* trigger = destination ? destination->GetComponent<ExplorationTrigger>() : nullptr;
    if (!trigger) {
        Fail("the world map has no " + marker);
        co_return;
    }
    // Too tired to go: the day passes at home.
    if (!PlayerStats::Instance->HasEnoughStamina(trigger->staminaCost)) co_return;
    co_await Click(marker.c_str());
    co_await Click("DepartButton");
    co_await ArriveIn(kMap);
    if (!over_) co_await Expedition();
    if (!over_) co_await ArriveIn(kHome);
}

Routine AutoplayBot::Expedition() {
    tripDeadline_ = Time::unscaledTime + kTripSeconds;
    Until standing = Expect("the avatar to stand in the map", 10.0f, [] {
        auto* player = FindObjectOfType<PlayerController>();
        auto* maze = FindObjectOfType<UnifiedMazeGenerator>();
        return player && (!maze || (maze->IsMazeReady() && player->positionInitialized));
    });
    co_await standing;
    if (over_) co_return;
    co_await RealSeconds(0.3f);
    walker_ = std::make_unique<AutoplayWalker>(*FindObjectOfType<PlayerController>(),
                                               FindObjectOfType<UnifiedMazeGenerator>());
    visited_.clear();
    for (int opened = 0; opened < kChestsPerTrip && walker_->Alive() && !over_; ++opened) {
        ChestController* chest = NearestChest();
        if (!chest) break;
        visited_.emplace_back(chest);
        co_await LootChest(chest);
    }
    // The chest window stays open across the way home, over the home base's buttons.
    if (!over_ && Shown("ChestInterfacePanel")) co_await Click("ChestCloseButton");
    if (!over_ && walker_->Alive()) co_await LeaveByExit();
    if (!over_ && !walker_->Alive()) {
        co_await walker_->Converse();
        if (Shown("ChestInterfacePanel")) co_await Click("ChestCloseButton");
        co_await Click("DeathConfirmButton");
    }
    walker_.reset();
    tripDeadline_ = 0.0;
}

std::optional<Vec2Int> AutoplayBot::Approach(Vec2Int cell) const {
    std::optional<Vec2Int> nearest;
    std::optional<int> best;
    for (Vec2Int d : {Vec2Int::up(), Vec2Int::right(), Vec2Int::down(), Vec2Int::left()}) {
        std::optional<int> steps = walker_->StepsTo(cell + d);
        if (steps && (!best || *steps < *best)) {
            best = steps;
            nearest = cell + d;
        }
    }
    return nearest;
}

ChestController* AutoplayBot::NearestChest() const {
    ChestController* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (ChestController* chest : FindObjectsOfType<ChestController>()) {
        // A safe box wants its code; the bot leaves those to players who found the clue.
        if (chest->isSafeBox || !chest->gameObject()->CompareTag("Chest")) continue;
        if (std::any_of(visited_.begin(), visited_.end(),
                        [chest](const Ref<ChestController>& seen) { return seen.get() == chest; }))
            continue;
        std::optional<Vec2Int> front = Approach(walker_->CellOf(chest->transform()->position()));
        std::optional<int> steps = front ? walker_->StepsTo(*front) : std::nullopt;
        if (steps && *steps < best) {
            best = *steps;
            nearest = chest;
        }
    }
    return nearest;
}

Routine AutoplayBot::LootChest(ChestController* target) {
    Ref<ChestController> chest(target);
    const Vec2Int cell = walker_->CellOf(chest->transform()->position());
    std::optional<Vec2Int> front = Approach(cell);
    if (!front) co_return;
    bool arrived = false;
    co_await walker_->WalkTo(*front, arrived);
    if (!arrived || !chest) co_return;
    co_await walker_->Face(cell - *front);
    co_await walker_->Tap(Key::F);
    auto* window = FindObjectOfType<PlayerChestUIManager>();
    if (!window || !window->IsInterfaceOpen()) co_return;
    Until revealed = Expect("the chest's items to be revealed", 90.0f,
                            [this, window] { return !walker_->Alive() || !window->revealRoutine; });
    co_await revealed;
    if (over_ || !walker_->Alive()) co_return;
    co_await TakeLoot();
    if (window->IsInterfaceOpen()) co_await walker_->Tap(Key::F);
}

Routine AutoplayBot::TakeLoot() {
    auto* window = FindObjectOfType<PlayerChestUIManager>();
    auto* player = FindObjectOfType<PlayerController>();
    std::shared_ptr<const QuestData> quest = DailyQuestManager::Instance->currentAcceptedQuest;
    auto worth = [&quest](const InventoryItem& item) {
        const ItemData& data = *item.data;
        bool asked = quest && (Asks(quest->requirement1, data) || Asks(quest->requirement2, data));
        // What the quest asks for first, ammunition next, then the most money per cell.
        bool ammo = data.itemType == ItemType::Ammunition;
        return (asked ? 2e9 : 0.0) + (ammo ? 1e9 : 0.0) +
               double(data.value) / (data.width * data.height);
    };
    std::vector<Ref<InventoryItem>> items = window->itemsInGridUI;
    std::sort(items.begin(), items.end(),
              [&](const auto& a, const auto& b) { return a && b && worth(*a) > worth(*b); });
    for (const Ref<InventoryItem>& item : items) {
        if (over_ || !walker_->Alive() || !window->IsInterfaceOpen()) co_return;
        if (!item || item->parentGrid.get() != window->chestContentsGrid.get()) continue;
        for (const Ref<ItemGrid>& grid : player->inventoryGrids) {
            std::optional<Vec2Int> room = grid->FindSpaceForObject(*item);
            if (!room) continue;
            Vec2 from = PointIn(*window->chestContentsGrid, *item,
                                {item->onGridPositionX, item->onGridPositionY});
            co_await AutoplayHands::Drag(from, PointIn(*grid, *item, *room), 0.25f);
            co_await NextFrame();
            break;
        }
    }
}

Routine AutoplayBot::LeaveByExit() {
    SceneTrigger* way = nullptr;
    for (SceneTrigger* trigger : FindObjectsOfType<SceneTrigger>()) {
        if (trigger->isShowSettlementPanelAndToBasement) way = trigger;
    }
    if (!way) {
        Fail("the map has no way out");
        co_return;
    }
    const Vec2Int exit = walker_->CellOf(way->transform()->position());
    for (int attempt = 0; attempt < kExitAttempts && walker_->Alive() && !over_; ++attempt) {
        std::optional<Vec2Int> before = Approach(exit);
        if (!before) break;
        bool arrived = false;
        co_await walker_->WalkTo(*before, arrived);
        if (!arrived) continue;
        co_await walker_->Face(exit - *before);
        co_await walker_->Tap(Key::F);
        Until settled = Expect("the settlement panel", 5.0f,
                               [this] { return Shown("SettlementPanel") || !walker_->Alive(); });
        co_await settled;
        if (!walker_->Alive()) co_return;
        co_await Click("SettlementConfirmButton");
        co_return;
    }
    if (walker_->Alive())
        Fail("cannot reach the exit at " + std::to_string(exit.x) + "," + std::to_string(exit.y) +
             " from " + std::to_string(walker_->Cell().x) + "," +
             std::to_string(walker_->Cell().y));
}

// Everything but the weapon, its ammunition and what the quest asks for is sold: it makes
// money and room for tomorrow's loot. Each item is tapped for its tooltip and sold there.
Routine AutoplayBot::SellCheapItems() {
    auto* player = FindObjectOfType<PlayerController>();
    if (!player) co_return;
    std::vector<Ref<InventoryItem>> forSale;
    for (const Ref<ItemGrid>& grid : player->inventoryGrids) {
        for (int x = 0; grid && x < grid->GridSizeWidth(); ++x) {
            for (int y = 0; y < grid->GridSizeHeight(); ++y) {
                InventoryItem* item = grid->GetItem(x, y);
                if (item && item->onGridPositionX == x && item->onGridPositionY == y &&
                    !Kept(*item))
                    forSale.emplace_back(item);
            }
        }
    }
    for (const Ref<InventoryItem>& item : forSale) {
        if (over_) co_return;
        if (!item || !item->gameObject()->activeInHierarchy()) continue;
        if (Shown("ItemTooltip")) {
            co_await AutoplayHands::Tap({Screen::size().x * 0.5f, Screen::size().y - 2.0f});
            co_await RealSeconds(0.2f);
        }
        co_await Tap(item->gameObject());
        co_await RealSeconds(0.2f);
        if (!Shown("TooltipSellButton")) continue;
        co_await Click("TooltipSellButton");
        co_await RealSeconds(0.2f);
    }
    // A tooltip left open (an item that may not be sold) would catch the next taps.
    if (Shown("ItemTooltip")) {
        co_await AutoplayHands::Tap({Screen::size().x * 0.5f, Screen::size().y - 2.0f});
        co_await RealSeconds(0.2f);
    }
}

bool AutoplayBot::Kept(const InventoryItem& item) const {
    if (!item.data) return true;
    const ItemData& data = *item.data;
    std::shared_ptr<const QuestData> quest = DailyQuestManager::Instance->currentAcceptedQuest;
    if (quest && (Asks(quest->requirement1, data) || Asks(quest->requirement2, data))) return true;
    return data.itemType == ItemType::Ammunition || data.itemType == ItemType::Firearm;
}

Routine AutoplayBot::SettleQuest() {
    DailyQuestManager& quests = *DailyQuestManager::Instance;
    std::shared_ptr<const QuestData> quest = quests.currentAcceptedQuest;
    if (!quest) {
        questOutcome_ = "no quest";
        co_return;
    }
    co_await Click("QuestButton");
    co_await RealSeconds(kPanelSettle);
    QuestOfferUI* card = nullptr;
    for (QuestOfferUI* each : FindObjectsOfType<QuestOfferUI>()) {
        if (Active(each->submitButton)) card = each;
    }
    if (!card) {
        Fail("the quest panel does not show the accepted quest " + quest->questName +
             (Shown("QuestPanel") ? "" : " (the panel did not open)"));
        co_return;
    }
    if (Holds(quest->requirement1) && Holds(quest->requirement2)) {
        questOutcome_ = "quest " + quest->questName + " done";
        co_await Tap(card->submitButton->gameObject());
    } else if (PlayerStats::Instance->HasEnoughMoney(quest->buyoutCost)) {
        questOutcome_ = "quest " + quest->questName + " bought out";
        co_await Tap(card->compensateButton->gameObject());
    } else {
        questOutcome_ = "quest " + quest->questName + " not met";
    }
    co_await RealSeconds(kPanelSettle);
    co_await Click("QuestCloseButton");
    co_await RealSeconds(kPanelSettle);
}

Routine AutoplayBot::Sleep() {
    co_await Click("SleepButton");
    co_await RealSeconds(0.2f);
    if (Shown("WarningPanel")) {
        auto* text = GameObject::Find("WarningPanel")->GetComponentInChildren<Text>();
        Fail("the day cannot end: " + (text ? Log::StripTags(text->text()) : std::string("?")));
        co_return;
    }
    co_await Click("SummaryCloseButton");
    co_await ArriveIn("DayPastScene");
}

void AutoplayBot::ReadSettlement() {
    auto* settlement = FindObjectOfType<Day29SettlementController>();
    if (!settlement || !settlement->scoreText) {
        Fail("the settlement panel shows no score");
        return;
    }
    auto plain = [](const Ref<Text>& text) {
        return text ? Log::StripTags(text->text()) : std::string();
    };
    Succeed("settlement: " + plain(settlement->moneyText) + " · " +
            plain(settlement->contributionText) + " · " + plain(settlement->warehouseValueText) +
            " · score " + std::to_string(TrailingNumber(settlement->scoreText->text())));
}

}  // namespace satchel
