/*
 * Runs the daily cycle of delivery quests: offers are drawn, one is accepted, and a hand-in or a
 * buyout ends in GrantRewards, which pays and closes it. Two fields carry the state:
 * hasAcceptedQuestToday unset means nothing was accepted, set with a currentAcceptedQuest means
 * the quest is open, and set with an empty one means it is done. A new day clears both and draws
 * again. The manager outlives the scene that owns its panels, so the UI references are handed in
 * again through RegisterUIComponents and tested before use.
 */
#include "src/base/DailyQuestManager.h"

#include <set>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "src/base/QuestConfirmationPanel.h"
#include "src/base/QuestData.h"
#include "src/base/QuestOfferUI.h"
#include "src/base/TimeManager.h"
#include "src/base/WarningPanelUI.h"
#include "src/game/PlayerStats.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemData.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

namespace {

/// The player's backpack grids, in the order the scene search returns them.
std::vector<ItemGrid*> BackpackGrids() {
    // Searched anew on each call, so no grid pointer is kept from one scene to the next.
    std::vector<ItemGrid*> grids;
    for (GameObject* object : GameObject::FindGameObjectsWithTag("PlayerInventoryGrid")) {
        if (auto* grid = object->GetComponent<ItemGrid>()) grids.push_back(grid);
    }
    return grids;
}

/// One quest drawn uniformly and taken out of the candidates.
std::shared_ptr<const QuestData> TakeRandom(std::vector<std::shared_ptr<const QuestData>>& from) {
    // The list must not be empty. Range leaves out its upper bound, so three candidates give an
    // index from 0 to 2.
    const int index = Random::Range(0, static_cast<int>(from.size()));
    std::shared_ptr<const QuestData> quest = from[index];
    from.erase(from.begin() + index);
    return quest;
}

}  // namespace

void DailyQuestManager::Awake() {
    // A second manager removes its own object at once, which leaves the first one's offers and
    // accepted quest untouched.
    if (Instance && Instance.get() != this) {
        DestroyImmediate(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void DailyQuestManager::Start() {
    if (TimeManager* days = TimeManager::Instance.get()) {
        dayAdvancedSubscription_ = days->OnDayAdvanced.Subscribe(*this, [this] { HandleNewDay(); });
    } else {
        Log::Error("场景中找不到 TimeManager 实例！");
    }
    GenerateDailyQuests();
    // Made before the home base's panels exist, it draws the cards when they register.
    if (questUIParent) UpdateMainUI();
}

void DailyQuestManager::OnDestroy() {
    // Looked up again because the TimeManager may already have been destroyed.
    if (TimeManager* days = TimeManager::Instance.get()) {
        days->OnDayAdvanced.Unsubscribe(dayAdvancedSubscription_);
    }
}

void DailyQuestManager::Warn(const std::string& message) const {
    if (warningPanel) warningPanel->ShowMessage(message);
}

void DailyQuestManager::RegisterUIComponents(GameObject* panel, Transform* parent,
                                             WarningPanelUI* warning,
                                             QuestConfirmationPanel* confirmParams) {
    // Only stores the references; the cards are built by the next UpdateMainUI, for instance the
    // one in OpenQuestPanel.
    questPanel = panel;
    questUIParent = parent;
    warningPanel = warning;
    confirmationPanel = confirmParams;
    Log::Info("<color=green>DailyQuestManager 成功注册了新的UI组件！</color>");
    if (panel) panel->SetActive(false);
    if (confirmParams) confirmParams->gameObject()->SetActive(false);
}

void DailyQuestManager::OpenQuestPanel() {
    if (!questPanel) {
        Log::Error("任务面板(questPanel)引用为空！请检查场景中的 QuestUIManager 是否正确配置。");
        return;
    }
    questPanel->SetActive(true);
    UpdateMainUI();
}

void DailyQuestManager::CloseQuestPanel() {
    if (!questPanel) {
        Log::Error("任务面板(questPanel)引用为空！");
        return;
    }
    questPanel->SetActive(false);
}

void DailyQuestManager::GenerateDailyQuests() {
    todaysOfferedQuests.clear();
    // The first offer must be easy, so without easy quests the day has no offers, even if the hard
    // pool has some.
    if (easyQuestPool.empty()) {
        Log::Error("错误：简单任务池 (Easy Quest Pool) 为空！");
        return;
    }
    std::vector<std::shared_ptr<const QuestData>> easy = easyQuestPool;
    const std::shared_ptr<const QuestData> first = TakeRandom(easy);
    todaysOfferedQuests.push_back(first);
    // The remaining offers come from the easy quests not yet listed, each once, plus the hard
    // pool. Seeding the set with the first draw keeps that quest out even if the pool repeats it:
    // easy {A, A, B} with A drawn first and hard {C} leaves B and C.
    std::vector<std::shared_ptr<const QuestData>> candidates;
    std::set<const QuestData*> listed{first.get()};
    for (const auto& quest : easyQuestPool) {
        if (listed.insert(quest.get()).second) candidates.push_back(quest);
    }
    candidates.insert(candidates.end(), hardQuestPool.begin(), hardQuestPool.end());
    // Starts at 1 because the first offer is already in. When the candidates run out the day has
    // fewer offers: one easy and one hard quest give two.
    for (int i = 1; i < OffersPerDay && !candidates.empty(); ++i) {
        todaysOfferedQuests.push_back(TakeRandom(candidates));
    }
}

void DailyQuestManager::UpdateMainUI() {
    if (!questUIParent) {
        Log::Error("任务UI父对象(questUIParent)引用为空！");
        return;
    }
    for (Transform* card : questUIParent->children()) Destroy(card->gameObject());
    auto addCard = [this](const std::shared_ptr<const QuestData>& quest, bool accepted) {
        GameObject* card = Instantiate(questUITemplate, questUIParent.get());
        auto* offer = card ? card->GetComponent<QuestOfferUI>() : nullptr;
        if (!offer) return;
        if (accepted)
            offer->SetupAsAccepted(quest);
        else
            offer->SetupAsOffer(quest);
    };
    if (currentAcceptedQuest) {
        addCard(currentAcceptedQuest, true);
        return;
    }
    // After a completion the offers show again, but TryAcceptQuest turns them down because
    // hasAcceptedQuestToday is still set.
    for (const auto& quest : todaysOfferedQuests) addCard(quest, false);
}

void DailyQuestManager::TryAcceptQuest(const std::shared_ptr<const QuestData>& quest) {
    if (hasAcceptedQuestToday) {
        Warn("一天只能接受一次任务。");
        return;
    }
    if (confirmationPanel) {
        // The callback holds its own shared pointer, so the quest stays alive for as long as the
        // callback does.
        confirmationPanel->Show(quest, [this, quest] { AcceptQuest(quest); });
        return;
    }
    Log::Warning("QuestConfirmationPanel 未设置，直接接受任务。");
    AcceptQuest(quest);
}

void DailyQuestManager::AcceptQuest(std::shared_ptr<const QuestData> quest) {
    // Tested again because the confirmation arrives later than the test in TryAcceptQuest.
    if (hasAcceptedQuestToday) {
        Warn("一天只能接受一次任务。");
        return;
    }
    currentAcceptedQuest = std::move(quest);
    hasAcceptedQuestToday = true;
    // The name is read through the member, as the parameter has just been moved from. The quest
    // must therefore not be null.
    Log::Info("成功接受任务: " + currentAcceptedQuest->questName);
    UpdateMainUI();
}

void DailyQuestManager::TryCompleteQuestWithItems(const std::shared_ptr<const QuestData>& quest) {
    // Compares pointers, so only the very object that was accepted passes. Once the quest is
    // completed the slot is empty, and a repeated click pays nothing.
    if (!quest || quest != currentAcceptedQuest) return;
    Log::Info("尝试提交任务: " + quest->questName);
    const bool enough1 =
        CheckInventoryForItem(quest->requirement1.itemData, quest->requirement1.amount);
    // A quest without a second item counts this half as met. Both halves are tested before
    // anything is removed, so a failed hand-in takes no items.
    const bool enough2 =
        !quest->requirement2.itemData ||
        CheckInventoryForItem(quest->requirement2.itemData, quest->requirement2.amount);
    if (!enough1 || !enough2) {
        Log::Info("物品不足，无法完成任务。");
        Warn("所需物品不足，无法完成任务。");
        return;
    }
    Log::Info("物品足够，任务完成！");
    RemoveItemFromInventory(quest->requirement1.itemData, quest->requirement1.amount);
    // Returns at once when the quest has no second item.
    RemoveItemFromInventory(quest->requirement2.itemData, quest->requirement2.amount);
    GrantRewards(*quest);
}

bool DailyQuestManager::CheckInventoryForItem(const std::shared_ptr<const ItemData>& item,
                                              std::int32_t requiredAmount) const {
    if (requiredAmount <= 0 || !item) return true;
    // An item can be met in several cells. The set holds pointers, so an item found in six cells
    // still counts as 1.
    std::set<const InventoryItem*> found;
    for (ItemGrid* grid : BackpackGrids()) {
        for (std::int32_t x = 0; x < grid->GridSizeWidth(); ++x) {
            for (std::int32_t y = 0; y < grid->GridSizeHeight(); ++y) {
                const InventoryItem* held = grid->GetItem(x, y);
                if (held && held->data == item) found.insert(held);
            }
        }
    }
    const int count = static_cast<int>(found.size());
    Log::Info(Format("正在检查库存中是否有 {0} 个 {1}... 找到 {2} 个。", requiredAmount,
                     item->itemName, count));
    return count >= requiredAmount;
}

void DailyQuestManager::RemoveItemFromInventory(const std::shared_ptr<const ItemData>& item,
                                                std::int32_t amountToRemove) {
    // A shortfall is not reported here: if the grids hold too few copies, all of them go. Callers
    // check with CheckInventoryForItem first.
    if (amountToRemove <= 0 || !item) return;
    std::int32_t removed = 0;
    for (ItemGrid* grid : BackpackGrids()) {
        for (std::int32_t x = grid->GridSizeWidth() - 1; x >= 0; --x) {
            for (std::int32_t y = grid->GridSizeHeight() - 1; y >= 0; --y) {
                if (removed == amountToRemove) return;
                const InventoryItem* held = grid->GetItem(x, y);
                if (!held || held->data != item) continue;
                // Picked up before it is destroyed, so that the grid lets go of it first. The
                // pick-up has to free every cell of the item, or the scan would meet it again and
                // count it twice.
                InventoryItem* taken = grid->PickUpItem(x, y);
                Destroy(taken->gameObject());
                Log::Info("已从库存移除 1 个 " + item->itemName);
                ++removed;
            }
        }
    }
}

void DailyQuestManager::GrantRewards(const QuestData& quest) {
    Log::Info(
        Format("获得奖励: ${0}, 贡献点: {1}", quest.moneyReward, quest.contributionPointReward));
    if (PlayerStats* stats = PlayerStats::Instance.get()) {
        stats->AddMoney(quest.moneyReward);
        stats->AddContribution(quest.contributionPointReward);
    } else {
        Log::Error("[DailyQuestManager] 找不到 PlayerStats，奖励无法发放。");
    }
    if (TimeManager* days = TimeManager::Instance.get()) {
        days->RecordContributionForToday(quest.contributionPointReward);
    }
    // Reset only after the last use of quest, because this pointer may be what keeps that object
    // alive.
    currentAcceptedQuest.reset();
    UpdateMainUI();
}

void DailyQuestManager::CompleteQuestWithBuyout(const std::shared_ptr<const QuestData>& quest) {
    if (!quest || quest != currentAcceptedQuest) return;
    Log::Info("尝试花钱完成任务: " + quest->questName);
    // DeductPlayerMoney makes no check of its own, so this one must come first. It also fails when
    // there is no PlayerStats.
    if (!CheckPlayerMoney(quest->buyoutCost)) {
        Log::Info("金钱不足，无法买通。");
        Warn(Format("金钱不足！\n需要 ${0}", quest->buyoutCost));
        return;
    }
    Log::Info("金钱足够，任务完成！");
    DeductPlayerMoney(quest->buyoutCost);
    GrantRewards(*quest);
}

bool DailyQuestManager::CheckPlayerMoney(std::int32_t amount) const {
    Log::Info(Format("正在检查玩家是否有 ${0}...", amount));
    return PlayerStats::Instance && PlayerStats::Instance->HasEnoughMoney(amount);
}

void DailyQuestManager::DeductPlayerMoney(std::int32_t amount) {
    Log::Info(Format("正在扣除玩家 ${0}...", amount));
    if (PlayerStats::Instance) PlayerStats::Instance->DeductMoney(amount);
}

AdvanceDayCondition DailyQuestManager::CheckAdvanceDayCondition() const {
    // The flag goes first, because an empty currentAcceptedQuest alone could mean either not
    // accepted or already completed.
    if (!hasAcceptedQuestToday) return AdvanceDayCondition::QuestNotAccepted;
    if (currentAcceptedQuest) return AdvanceDayCondition::QuestNotCompleted;
    return AdvanceDayCondition::CanAdvance;
}

void DailyQuestManager::HandleNewDay() {
    if (currentAcceptedQuest) {
        Log::Info("任务 '" + currentAcceptedQuest->questName + "' 已过期，任务失败。");
    }
    // Both fields must be cleared: a leftover quest would hide the new offers, and a leftover flag
    // would block accepting them.
    currentAcceptedQuest.reset();
    hasAcceptedQuestToday = false;
    GenerateDailyQuests();
    // Made before the home base's panels exist, it draws the cards when they register.
    if (questUIParent) UpdateMainUI();
}

}  // namespace satchel
