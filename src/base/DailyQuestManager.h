#pragma once
// The day's delivery quests: offers, acceptance, hand-in and buyout.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "src/base/AdvanceDayCondition.h"

namespace satchel {

class GameObject;
class QuestConfirmationPanel;
class Transform;
class WarningPanelUI;
struct ItemData;
struct QuestData;

/// Draws three offers a day (one easy, two from the rest), lets the player accept one after a
/// confirmation, and completes it with backpack items or money. Lives across scenes; the home
/// base hands it its panels each time it loads.
class DailyQuestManager : public Component {
public:
    /// Offers drawn each day when the pools allow.
    static constexpr int OffersPerDay = 3;

    /// The live instance (the first one that woke), empty when none exists.
    static inline Ref<DailyQuestManager> Instance;

    /// The quests to draw from.
    std::vector<std::shared_ptr<const QuestData>> easyQuestPool;
    std::vector<std::shared_ptr<const QuestData>> hardQuestPool;
    /// The card instantiated for each quest; carries a QuestOfferUI.
    Template questUITemplate;
    /// Today's offers, in drawing order.
    std::vector<std::shared_ptr<const QuestData>> todaysOfferedQuests;
    /// Today's accepted quest while it is open.
    std::shared_ptr<const QuestData> currentAcceptedQuest;
    /// A quest was accepted today (stays set after completion).
    bool hasAcceptedQuestToday = false;
    /// Registered by the home base.
    Ref<GameObject> questPanel;
    Ref<Transform> questUIParent;
    Ref<WarningPanelUI> warningPanel;
    Ref<QuestConfirmationPanel> confirmationPanel;

    /// Takes the home base's panels and hides the quest and confirmation panels.
    void RegisterUIComponents(GameObject* panel, Transform* parent, WarningPanelUI* warning,
                              QuestConfirmationPanel* confirmParams);
    /// Shows the quest panel with fresh cards.
    void OpenQuestPanel();
    /// Hides the quest panel.
    void CloseQuestPanel();
    /// The accept button of an offer: asks for confirmation first.
    void TryAcceptQuest(const std::shared_ptr<const QuestData>& quest);
    /// Makes the quest today's quest, once a day.
    void AcceptQuest(std::shared_ptr<const QuestData> quest);
    /// The hand-in button: completes the quest with backpack items.
    void TryCompleteQuestWithItems(const std::shared_ptr<const QuestData>& quest);
    /// The buyout button: completes the quest with money.
    void CompleteQuestWithBuyout(const std::shared_ptr<const QuestData>& quest);
    /// Whether the day may end now.
    AdvanceDayCondition CheckAdvanceDayCondition() const;
    /// A new day (or a loaded save): the open quest expires and new offers are drawn.
    void HandleNewDay();
    /// Draws today's offers.
    void GenerateDailyQuests();
    /// Rebuilds the cards: the accepted quest alone, or every offer.
    void UpdateMainUI();
    /// True when the backpack grids hold at least that many copies of the item.
    bool CheckInventoryForItem(const std::shared_ptr<const ItemData>& item,
                               std::int32_t requiredAmount) const;
    /// Takes that many copies out of the backpack grids, last column and row first.
    void RemoveItemFromInventory(const std::shared_ptr<const ItemData>& item,
                                 std::int32_t amountToRemove);
    /// Pays the quest's reward and closes it.
    void GrantRewards(const QuestData& quest);
    /// True when the player has this much money.
    bool CheckPlayerMoney(std::int32_t amount) const;
    /// Takes money from the player.
    void DeductPlayerMoney(std::int32_t amount);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Warn(const std::string& message) const;

    Subscription dayAdvancedSubscription_;
};

}  // namespace satchel
