#include "app/AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "app/AutoplayDragRoute.h"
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
#include "src/containers/HomeSafeBoxManager.h"
#include "src/containers/PlayerChestUIManager.h"
#include "src/content/GameContent.h"
#include "src/game/PlayerStats.h"
#include "src/game/SceneTrigger.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemData.h"
#include "src/inventory/ItemEnums.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/RotateZone.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponStats.h"

namespace satchel {

namespace {

constexpr const char* kHome = "BaseHomeAndWorldMap";
constexpr const char* kTutorial = "NewManTeach";
// Chests opened per expedition; the rest of the day's time goes to the way out. A dangerous
// map's chests are richer and further apart, and each is worth the walk.
constexpr int kChestsPerTrip = 4;
constexpr int kChestsPerRiskyTrip = 7;
// The day whose night ends the run.
constexpr int kLastDay = 29;
// The share of health below which the bot heads home.
constexpr float kRetreatHealth = 0.45f;
// Tenths of a second the settlement panel may take to show after the use at the exit.
constexpr int kSettlementWaits = 30;
// Times the death panel is confirmed before the bot stops trying.
constexpr int kDeathPanelTries = 5;
// Times a chest's search is broken off to fight before the bot stops watching.
constexpr int kFightsPerChest = 4;
// Seconds a panel takes to slide in or out.
constexpr float kPanelSettle = 0.6f;
// Walks to the exit before the bot calls it unreachable: a monster that walks the same way
// and stops to talk can hold a corridor for a while.
constexpr int kExitAttempts = 12;
// Game seconds an expedition may take before the bot calls it stuck.
constexpr float kTripSeconds = 1800.0f;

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

// The screen point at the centre of the item's footprint with its top-left cell at `cell`.
Vec2 PointIn(const ItemGrid& grid, const InventoryItem& item, Vec2Int cell) {
    Vec3 topLeft = grid.rectTransform->GetWorldCorners()[1];
    return {topLeft.x + (cell.x + item.WIDTH() * 0.5f) * ItemGrid::tileSizeWidth,
            topLeft.y - (cell.y + item.HEIGHT() * 0.5f) * ItemGrid::tileSizeHeight};
}

// Where the rotate zones lie on the screen; hidden ones too, since a drag shows them.
std::vector<Rect> RotateZoneAreas() {
    std::vector<Rect> areas;
    for (RotateZone* zone : FindObjectsOfType<RotateZone>()) {
        auto* rect = zone->GetComponent<RectTransform>();
        if (!rect) continue;
        const std::array<Vec3, 4> corners = rect->GetWorldCorners();
        areas.emplace_back(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                           corners[2].y - corners[0].y);
    }
    return areas;
}

bool IsFirearm(const std::string& name) {
    auto data = GameContent::Items().database.GetItemByName(name);
    return data && data->itemType == ItemType::Firearm;
}

// Every item of a grid, once each, in the order of its cells.
std::vector<Ref<InventoryItem>> ItemsIn(const ItemGrid& grid) {
    std::vector<Ref<InventoryItem>> items;
    for (int x = 0; x < grid.GridSizeWidth(); ++x) {
        for (int y = 0; y < grid.GridSizeHeight(); ++y) {
            InventoryItem* item = grid.GetItem(x, y);
            if (item && item->data && item->onGridPositionX == x && item->onGridPositionY == y)
                items.emplace_back(item);
        }
    }
    return items;
}

// The first six digits of a text, spaces between them allowed ("4 8 0 9 1 5" gives "480915").
std::string SixDigits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            if (digits.size() == 6) return digits;
        } else if (c != ' ') {
            digits.clear();
        }
    }
    return std::string();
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
    if (over_) co_return;
    // The quest pools arrive with the first scene of the game.
    std::vector<const QuestData*> pools;
    for (const auto* pool : {&DailyQuestManager::Instance->easyQuestPool,
                             &DailyQuestManager::Instance->hardQuestPool}) {
        for (const auto& quest : *pool) pools.push_back(quest.get());
    }
    judge_ = std::make_unique<AutoplayJudge>(careless, pools);
    if (ActiveScene() == kTutorial) {
        co_await ArriveIn(kTutorial);
        if (!over_) co_await Expedition(kChestsPerTrip);
    }
    if (!over_) co_await ArriveIn(kHome);
}

Routine AutoplayBot::PlayDay() {
    if (Shown("FinalSettlementPanel")) {
        ReadSettlement();
        co_return;
    }
    const int day = TimeManager::Instance->CurrentDay();
    mapsToday_.clear();
    dailyCode_.clear();
    co_await AcceptQuest();
    if (!over_ && !judge_->Careless()) co_await ListenToRadio();
    if (!over_) co_await Trips();
    if (!over_ && mapsToday_.empty()) co_await SellCheapItems();
    if (!over_ && mapsToday_.empty()) co_await UseSafeBox();
    if (!over_) co_await SettleQuest();
    // What the quest did not take would be lost at the settlement.
    if (!over_ && LastDay()) co_await SellCheapItems();
    if (!over_ && LastDay()) co_await UseSafeBox();
    if (over_) co_return;
    const PlayerStats& stats = *PlayerStats::Instance;
    if (out) {
        std::string maps;
        for (const std::string& map : mapsToday_) maps += (maps.empty() ? "" : "+") + map;
        *out << "day " << day << ": " << (maps.empty() ? "at home" : maps) << ", " << questOutcome_
             << ", money " << stats.Money() << ", safe box " << storedValue_ << ", contribution "
             << stats.ContributionPoints() << ", stamina " << stats.Stamina() << std::endl;
    }
    if (daysToPlay > 0 && ++daysPlayed_ >= daysToPlay) {
        Succeed("played " + std::to_string(daysPlayed_) + " days, money " +
                std::to_string(stats.Money()) + ", safe box " + std::to_string(storedValue_) +
                ", contribution " + std::to_string(stats.ContributionPoints()));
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
    // The money the day could raise if the quest had to be bought out: cash and what sells.
    int money = PlayerStats::Instance->Money();
    for (const Ref<InventoryItem>& item : Carried()) {
        if (item->data->isSellable && !item->data->isSpecial) money += item->data->value;
    }
    const ItemCounts held = Held();
    QuestOfferUI* choice = nullptr;
    double best = 0.0;
    for (QuestOfferUI* card : FindObjectsOfType<QuestOfferUI>()) {
        if (!Active(card->acceptButton) || !card->currentQuest) continue;
        // The careless player takes whatever comes first.
        if (judge_->Careless()) {
            if (!choice) choice = card;
            continue;
        }
        double worth = judge_->OfferWorth(*card->currentQuest, held, money,
                                          PlayerStats::Instance->ContributionPoints());
        if (!choice || worth > best) {
            choice = card;
            best = worth;
        }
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

// As long as the stamina lasts: off to the map the judge picks, back home, the loot sold and
// stored, and off again.
Routine AutoplayBot::Trips() {
    for (;;) {
        std::vector<const ExplorationTrigger*> places;
        for (ExplorationTrigger* trigger : FindObjectsOfType<ExplorationTrigger>())
            places.push_back(trigger);
        co_await ArmFromBackpack();
        std::shared_ptr<const QuestData> quest = DailyQuestManager::Instance->currentAcceptedQuest;
        // A death on a dangerous map takes the weapon and the loot: it is risked only with a
        // spare weapon at home and the quest safe (met, or money enough to buy it out).
        const bool spare = std::any_of(stored_.begin(), stored_.end(), [](const auto& entry) {
            return entry.second > 0 && IsFirearm(entry.first);
        });
        const bool covered =
            spare &&
            (!quest || PlayerStats::Instance->Money() + storedForSale_ >= quest->buyoutCost ||
             (Holds(quest->requirement1) && Holds(quest->requirement2)));
        const ExplorationTrigger* place =
            judge_->ChooseMap(places, PlayerStats::Instance->Stamina(), Armed(), covered);
        if (!place || over_) co_return;
        mapsToday_.push_back(place->sceneNameToLoad);
        co_await Depart(place);
        if (!over_) co_await SellCheapItems();
        if (!over_) co_await UseSafeBox();
        if (over_) co_return;
    }
}

Routine AutoplayBot::Depart(const ExplorationTrigger* place) {
    const std::string map = place->sceneNameToLoad;
    const std::string marker = map + "Destination";
    const int chests = place->isHighRisk ? kChestsPerRiskyTrip : kChestsPerTrip;
    co_await Settle();
    co_await Click(marker.c_str());
    co_await Click("DepartButton");
    co_await ArriveIn(map.c_str());
    if (!over_) co_await Expedition(chests);
    if (!over_) co_await ArriveIn(kHome);
}

Routine AutoplayBot::Expedition(int chests) {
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
    for (int opened = 0; opened < chests && walker_->Alive() && !over_ && !Hurt(); ++opened) {
        ChestController* chest = NearestChest();
        if (!chest) break;
        visited_.emplace_back(chest);
        co_await LootChest(chest);
    }
    // The chest window stays open across the way home, over the home base's buttons.
    if (!over_ && Shown("ChestInterfacePanel")) co_await Click("ChestCloseButton");
    if (!over_ && walker_->Alive()) co_await LeaveByExit();
    // A monster may start talking over the death panel: the talk is read, the panel
    // confirmed, and again while the panel stays.
    for (int tries = 0; !over_ && !walker_->Alive() && tries < kDeathPanelTries; ++tries) {
        co_await walker_->Converse();
        if (Shown("ChestInterfacePanel")) co_await Click("ChestCloseButton");
        if (tries == 0 || Shown("DeathConfirmButton")) co_await Click("DeathConfirmButton");
        co_await RealSeconds(kPanelSettle);
        if (!Shown("DeathPanel")) break;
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
        // A safe box only when its code is known: the daily one's from the radio at home.
        const bool openable = !chest->isSafeBox || chest->isUnlocked ||
                              (chest->useTimeBasedPassword && !dailyCode_.empty());
        if (!openable || !chest->gameObject()->CompareTag("Chest")) continue;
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
    const Vec2Int facing = cell - *front;
    co_await walker_->Face(facing);
    co_await walker_->Tap(Key::F);
    if (Shown("KeypadConfirm")) co_await EnterDailyCode();
    auto* window = FindObjectOfType<PlayerChestUIManager>();
    if (!window || !window->IsInterfaceOpen()) co_return;
    for (int interrupted = 0;; ++interrupted) {
        const bool watch = interrupted < kFightsPerChest;
        Until revealed = Expect("the chest's items to be revealed", 90.0f, [this, window, watch] {
            return !walker_->Alive() || !window->revealRoutine || (watch && walker_->ThreatNear());
        });
        co_await revealed;
        if (over_ || !walker_->Alive()) co_return;
        if (!window->revealRoutine) {
            co_await TakeLoot();
            if (!watch || !walker_->ThreatNear()) break;
        }
        // A monster comes while the chest is open: the chest waits (it keeps what was
        // revealed), the weapon answers, and the search or the looting goes on.
        co_await walker_->Tap(Key::F);
        co_await walker_->ClearThreats();
        if (!walker_->Alive()) co_return;
        co_await walker_->Face(facing);
        co_await walker_->Tap(Key::F);
        if (!window->IsInterfaceOpen()) co_return;
    }
    if (window->IsInterfaceOpen()) co_await walker_->Tap(Key::F);
}

// The best first: what the quest lacks, ammunition for the weapon in hand, then money per
// cell; a full backpack gives up its cheapest things for a better one.
Routine AutoplayBot::TakeLoot() {
    auto* window = FindObjectOfType<PlayerChestUIManager>();
    auto* player = FindObjectOfType<PlayerController>();
    std::shared_ptr<const QuestData> quest = DailyQuestManager::Instance->currentAcceptedQuest;
    const std::string ammo = AmmoInHand();
    const ItemCounts carried = Count(Carried());
    auto worth = [&](const InventoryItem& item) {
        return judge_->LootWorth(*item.data, quest.get(), carried, ammo);
    };
    co_await Settle();
    co_await Upgrade(window->chestContentsGrid.get());
    std::vector<Ref<InventoryItem>> items = ItemsIn(*window->chestContentsGrid);
    std::sort(items.begin(), items.end(),
              [&](const auto& a, const auto& b) { return a && b && worth(*a) > worth(*b); });
    for (const Ref<InventoryItem>& item : items) {
        if (over_ || !walker_->Alive() || !window->IsInterfaceOpen()) co_return;
        // A monster in sight first: the caller breaks off to fight and comes back.
        if (walker_->ThreatNear()) co_return;
        if (!item || item->parentGrid.get() != window->chestContentsGrid.get()) continue;
        bool placed = false;
        for (int attempt = 0; attempt < 2 && !placed && item; ++attempt) {
            for (const Ref<ItemGrid>& grid : player->inventoryGrids) {
                std::optional<Vec2Int> room = grid->FindSpaceForObject(*item);
                if (!room) continue;
                co_await Move(item.get(), grid.get(), *room);
                placed = true;
                break;
            }
            if (!placed && attempt == 0) co_await MakeRoomFor(item.get());
        }
    }
}

// A harder-hitting firearm goes into the hand; the old one drops into the chest, where the
// looting finds it like any other item.
Routine AutoplayBot::Upgrade(ItemGrid* chest) {
    auto* player = FindObjectOfType<PlayerController>();
    WeaponStats* weapon = player->currentWeaponInstance.get();
    const float damage = weapon && weapon->weaponData ? weapon->weaponData->bulletDamage : 0.0f;
    InventoryItem* held = player->weaponSlotGrid->GetItem(0, 0);
    for (const Ref<InventoryItem>& item : ItemsIn(*chest)) {
        if (item->data->itemType != ItemType::Firearm || item->rotated ||
            item->data->bulletDamage <= damage)
            continue;
        // The swap puts the old weapon where the new one lay: it must fit there.
        if (held && !chest->CheckAvailableSpace(item->onGridPositionX, item->onGridPositionY,
                                                held->WIDTH(), held->HEIGHT(), item.get()))
            continue;
        co_await Move(item.get(), player->weaponSlotGrid.get(), {0, 0});
        co_return;
    }
}

// Below this share of its health the bot opens no more chests and makes for the exit.
bool AutoplayBot::Hurt() const {
    const PlayerStats* stats = PlayerStats::Instance.get();
    return stats && stats->CurrentHealth() < stats->MaxHealth() * kRetreatHealth;
}

// Puts the cheapest carried things back into the chest, while together they are worth less
// than the wanted item, until the wanted item fits.
Routine AutoplayBot::MakeRoomFor(InventoryItem* target) {
    Ref<InventoryItem> wanted(target);
    auto* window = FindObjectOfType<PlayerChestUIManager>();
    auto* player = FindObjectOfType<PlayerController>();
    std::shared_ptr<const QuestData> quest = DailyQuestManager::Instance->currentAcceptedQuest;
    const std::string ammo = AmmoInHand();
    std::vector<Ref<InventoryItem>> carried = Carried();
    const ItemCounts counts = Count(carried);
    auto worth = [&](const InventoryItem& item) {
        return judge_->LootWorth(*item.data, quest.get(), counts, ammo);
    };
    const double wantedWorth = worth(*wanted);
    std::sort(carried.begin(), carried.end(),
              [&](const auto& a, const auto& b) { return worth(*a) < worth(*b); });
    double given = 0.0;
    for (const Ref<InventoryItem>& item : carried) {
        if (!wanted || !item || over_ || !walker_->Alive()) co_return;
        given += worth(*item) * item->data->width * item->data->height;
        if (given >= wantedWorth * wanted->data->width * wanted->data->height) co_return;
        std::optional<Vec2Int> room = window->chestContentsGrid->FindSpaceForObject(*item);
        if (!room) continue;
        co_await Move(item.get(), window->chestContentsGrid.get(), *room);
        for (const Ref<ItemGrid>& grid : player->inventoryGrids) {
            if (wanted && grid->FindSpaceForObject(*wanted)) co_return;
        }
    }
}

// The keypad's keys, one tap a digit, then its confirmation; the safe box opens a moment
// after a right code. A wrong one (the day changed on the way) leaves the keypad closed.
Routine AutoplayBot::EnterDailyCode() {
    const std::string code = dailyCode_;
    for (char digit : code) {
        const std::string key = std::string("KeypadDigit") + digit;
        co_await Click(key.c_str());
    }
    co_await Click("KeypadConfirm");
    auto* window = FindObjectOfType<PlayerChestUIManager>();
    Until opened = Expect("the safe box to open", 5.0f, [window] {
        return !Shown("KeypadConfirm") || (window && window->IsInterfaceOpen());
    });
    co_await opened;
    if (Shown("KeypadBack")) co_await Click("KeypadBack");
}

// The radio at home reads out the code of the day; the bot notes the six digits.
Routine AutoplayBot::ListenToRadio() {
    if (!Shown("RadioButton")) co_return;
    co_await Click("RadioButton");
    co_await RealSeconds(kPanelSettle);
    GameObject* label = GameObject::Find("RadioBroadcastText");
    Text* text = label ? label->GetComponentInChildren<Text>() : nullptr;
    dailyCode_ = text ? SixDigits(Log::StripTags(text->text())) : std::string();
    co_await Click("RadioCloseButton");
    co_await RealSeconds(kPanelSettle);
}

// An empty hand takes the first firearm the backpack carries (lying flat, as the slot wants).
Routine AutoplayBot::ArmFromBackpack() {
    auto* player = FindObjectOfType<PlayerController>();
    if (!player || player->currentWeaponInstance) co_return;
    for (const Ref<InventoryItem>& item : Carried()) {
        if (item->data->itemType != ItemType::Firearm || item->rotated) continue;
        co_await Move(item.get(), player->weaponSlotGrid.get(), {0, 0});
        co_return;
    }
}

// Before the hands move anything: a conversation in the way is read to its end, and a
// reload (which spends a box of the backpack when it ends) is waited out.
Routine AutoplayBot::Settle() {
    auto* player = FindObjectOfType<PlayerController>();
    if (!player) co_return;
    co_await AutoplayWalker(*player, nullptr).Converse();
    Ref<PlayerController> avatar(player);
    Until loaded =
        Expect("the reload to end", 10.0f, [avatar] { return !avatar || !avatar->isReloading; });
    co_await loaded;
}

// A drag from the item's place to a cell of another grid, as a mouse does it: around the
// rotate zones, since the bot finds room for the item as it lies.
Routine AutoplayBot::Move(InventoryItem* target, ItemGrid* to, Vec2Int cell) {
    Ref<InventoryItem> item(target);
    if (!item || !item->parentGrid) co_return;
    Vec2 from = PointIn(*item->parentGrid, *item, {item->onGridPositionX, item->onGridPositionY});
    std::vector<Vec2> way =
        AutoplayDragRoute::Around(from, PointIn(*to, *item, cell), RotateZoneAreas());
    co_await AutoplayHands::Drag(&way, 0.25f);
    co_await NextFrame();
}

// The nearest way out that can be reached; a map with two tries the other when one is
// sealed off (a chest or a monster in its only corridor).
Routine AutoplayBot::LeaveByExit() {
    std::vector<Vec2Int> exits;
    for (SceneTrigger* trigger : FindObjectsOfType<SceneTrigger>()) {
        if (trigger->isShowSettlementPanelAndToBasement)
            exits.push_back(walker_->CellOf(trigger->transform()->position()));
    }
    if (exits.empty()) {
        Fail("the map has no way out");
        co_return;
    }
    for (int attempt = 0; attempt < kExitAttempts && walker_->Alive() && !over_; ++attempt) {
        std::optional<Vec2Int> exit, before;
        std::optional<int> best;
        for (Vec2Int each : exits) {
            std::optional<Vec2Int> front = Approach(each);
            std::optional<int> steps = front ? walker_->StepsTo(*front) : std::nullopt;
            if (steps && (!best || *steps < *best)) {
                best = steps;
                exit = each;
                before = front;
            }
        }
        if (!exit) break;
        bool arrived = false;
        co_await walker_->WalkTo(*before, arrived);
        if (!arrived) continue;
        co_await walker_->Face(*exit - *before);
        co_await walker_->Tap(Key::F);
        // The use may miss (a monster stepped into the ray): then the walk is tried again.
        for (int waited = 0; waited < kSettlementWaits && walker_->Alive(); ++waited) {
            if (Shown("SettlementPanel")) break;
            co_await RealSeconds(0.1f);
        }
        if (!walker_->Alive()) co_return;
        if (!Shown("SettlementPanel")) continue;
        co_await Click("SettlementConfirmButton");
        co_return;
    }
    if (walker_->Alive()) Fail("cannot reach a way out (" + walker_->Describe() + ")");
}

// What the judge calls for sale goes: each item is tapped for its tooltip and sold there.
Routine AutoplayBot::SellCheapItems() {
    co_await Settle();
    std::vector<Ref<InventoryItem>> forSale;
    for (const Ref<InventoryItem>& item : Carried()) {
        if (FateOf(*item) == AutoplayJudge::Fate::Sell) forSale.push_back(item);
    }
    co_await Sell(&forSale);
}

// Each item is tapped for its tooltip and sold there.
Routine AutoplayBot::Sell(const std::vector<Ref<InventoryItem>>* items) {
    for (const Ref<InventoryItem>& item : *items) {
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

// Short of a buyout: sellable things come out of the safe box, as many as the backpack takes
// and the sum needs, and are sold with everything else the judge would not keep.
Routine AutoplayBot::RaiseMoney(int needed) {
    co_await Settle();
    co_await Click("SafeBoxButton");
    co_await RealSeconds(kPanelSettle);
    GameObject* gridObject = GameObject::Find("SafeBoxGrid");
    ItemGrid* safe = gridObject ? gridObject->GetComponent<ItemGrid>() : nullptr;
    auto* player = FindObjectOfType<PlayerController>();
    long long raised = PlayerStats::Instance->Money();
    for (int page = 1; safe && page <= HomeSafeBoxManager::totalPages && raised < needed; ++page) {
        co_await Click(("SafeBoxPage" + std::to_string(page)).c_str());
        co_await RealSeconds(0.2f);
        for (const Ref<InventoryItem>& item : ItemsIn(*safe)) {
            if (over_ || raised >= needed || !item->data->isSellable || item->data->isSpecial)
                continue;
            for (const Ref<ItemGrid>& grid : player->inventoryGrids) {
                std::optional<Vec2Int> room = grid->FindSpaceForObject(*item);
                if (!room) continue;
                raised += item->data->value;
                co_await Move(item.get(), grid.get(), *room);
                break;
            }
        }
    }
    co_await Click("SafeBoxCloseButton");
    co_await RealSeconds(kPanelSettle);
    std::vector<Ref<InventoryItem>> forSale;
    for (const Ref<InventoryItem>& item : Carried()) {
        if (item->data->isSellable && !item->data->isSpecial &&
            FateOf(*item) != AutoplayJudge::Fate::Keep)
            forSale.push_back(item);
    }
    co_await Sell(&forSale);
}

// Looks through the four pages: takes out what today's quest lacks (and a weapon when the
// hand is empty), counts what is stored, then puts away what the judge wants kept there.
Routine AutoplayBot::UseSafeBox() {
    if (judge_->Careless()) co_return;
    co_await Settle();
    co_await Click("SafeBoxButton");
    co_await RealSeconds(kPanelSettle);
    GameObject* gridObject = GameObject::Find("SafeBoxGrid");
    ItemGrid* safe = gridObject ? gridObject->GetComponent<ItemGrid>() : nullptr;
    if (!safe) {
        Fail("the safe box shows no grid");
        co_return;
    }
    stored_.clear();
    storedValue_ = 0;
    storedForSale_ = 0;
    for (int page = 1; page <= HomeSafeBoxManager::totalPages && !over_; ++page) {
        co_await Click(("SafeBoxPage" + std::to_string(page)).c_str());
        co_await RealSeconds(0.2f);
        co_await FetchFromSafeBox(safe);
        for (const Ref<InventoryItem>& item : ItemsIn(*safe)) {
            ++stored_[item->data->itemName];
            storedValue_ += item->data->value;
            if (item->data->isSellable && !item->data->isSpecial)
                storedForSale_ += item->data->value;
        }
    }
    std::vector<Ref<InventoryItem>> waiting;
    for (const Ref<InventoryItem>& item : Carried()) {
        if (FateOf(*item) == AutoplayJudge::Fate::Store) waiting.push_back(item);
    }
    for (int page = 1; page <= HomeSafeBoxManager::totalPages && !waiting.empty() && !over_;
         ++page) {
        co_await Click(("SafeBoxPage" + std::to_string(page)).c_str());
        co_await RealSeconds(0.2f);
        co_await StoreInSafeBox(safe, &waiting);
    }
    co_await Click("SafeBoxCloseButton");
    co_await RealSeconds(kPanelSettle);
}

Routine AutoplayBot::FetchFromSafeBox(ItemGrid* safe) {
    auto* player = FindObjectOfType<PlayerController>();
    std::shared_ptr<const QuestData> quest = DailyQuestManager::Instance->currentAcceptedQuest;
    for (const Ref<InventoryItem>& item : ItemsIn(*safe)) {
        if (over_ || !item) continue;
        const ItemData& data = *item->data;
        if (data.itemType == ItemType::Firearm && !player->currentWeaponInstance &&
            !item->rotated) {
            co_await Move(item.get(), player->weaponSlotGrid.get(), {0, 0});
            continue;
        }
        if (!quest || AutoplayJudge::Missing(*quest, data, Count(Carried())) == 0) continue;
        for (const Ref<ItemGrid>& grid : player->inventoryGrids) {
            std::optional<Vec2Int> room = grid->FindSpaceForObject(*item);
            if (!room) continue;
            co_await Move(item.get(), grid.get(), *room);
            break;
        }
    }
}

// Each waiting item that finds room on this page goes in; the rest wait for the next page.
Routine AutoplayBot::StoreInSafeBox(ItemGrid* safe, std::vector<Ref<InventoryItem>>* waiting) {
    std::vector<Ref<InventoryItem>> left;
    for (const Ref<InventoryItem>& item : *waiting) {
        if (over_ || !item) continue;
        std::optional<Vec2Int> room = safe->FindSpaceForObject(*item);
        if (!room) {
            left.push_back(item);
            continue;
        }
        ++stored_[item->data->itemName];
        storedValue_ += item->data->value;
        co_await Move(item.get(), safe, *room);
    }
    *waiting = std::move(left);
}

AutoplayJudge::Fate AutoplayBot::FateOf(const InventoryItem& item) const {
    std::shared_ptr<const QuestData> quest = DailyQuestManager::Instance->currentAcceptedQuest;
    auto found = stored_.find(item.data->itemName);
    return judge_->AtHome(*item.data, quest.get(), AmmoInHand(),
                          found == stored_.end() ? 0 : found->second,
                          PlayerStats::Instance->Money(), LastDay());
}

// Every item of the backpack and the chest rig, once each.
std::vector<Ref<InventoryItem>> AutoplayBot::Carried() const {
    std::vector<Ref<InventoryItem>> items;
    auto* player = FindObjectOfType<PlayerController>();
    if (!player) return items;
    for (const Ref<ItemGrid>& grid : player->inventoryGrids) {
        if (!grid) continue;
        for (const Ref<InventoryItem>& item : ItemsIn(*grid)) items.push_back(item);
    }
    return items;
}

ItemCounts AutoplayBot::Count(const std::vector<Ref<InventoryItem>>& items) const {
    ItemCounts counts;
    for (const Ref<InventoryItem>& item : items) {
        if (item && item->data) ++counts[item->data->itemName];
    }
    return counts;
}

// What is carried and what was stored when the safe box was last looked into.
ItemCounts AutoplayBot::Held() const {
    ItemCounts held = Count(Carried());
    if (!judge_->Careless()) {
        for (const auto& [name, count] : stored_) held[name] += count;
    }
    return held;
}

std::string AutoplayBot::AmmoInHand() const {
    auto* player = FindObjectOfType<PlayerController>();
    WeaponStats* weapon = player ? player->currentWeaponInstance.get() : nullptr;
    return weapon && weapon->weaponData ? weapon->weaponData->ammoType : std::string();
}

// A weapon in hand with bullets in it or a box to load.
bool AutoplayBot::Armed() const {
    auto* player = FindObjectOfType<PlayerController>();
    WeaponStats* weapon = player ? player->currentWeaponInstance.get() : nullptr;
    if (!weapon || !weapon->weaponData) return false;
    return weapon->currentAmmo > 0 || player->FindAmmoInInventory(weapon->weaponData->ammoType);
}

// The day whose night ends the run: the settlement follows it.
bool AutoplayBot::LastDay() const {
    return TimeManager::Instance && TimeManager::Instance->CurrentDay() == kLastDay;
}

Routine AutoplayBot::SettleQuest() {
    DailyQuestManager& quests = *DailyQuestManager::Instance;
    std::shared_ptr<const QuestData> quest = quests.currentAcceptedQuest;
    if (!quest) {
        questOutcome_ = "no quest";
        co_return;
    }
    const bool met = Holds(quest->requirement1) && Holds(quest->requirement2);
    if (!met && !PlayerStats::Instance->HasEnoughMoney(quest->buyoutCost) && !judge_->Careless())
        co_await RaiseMoney(quest->buyoutCost);
    co_await Settle();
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
    if (met) {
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
