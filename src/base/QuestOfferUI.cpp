/*
 * Fills a quest card and sets which of its buttons can be used. Both setups store the quest, write
 * the shared labels and rewire all three buttons, so one card can be switched between offer and
 * accepted. The click handlers only pass the stored quest on to DailyQuestManager.
 */
#include "src/base/QuestOfferUI.h"

#include <functional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/QuestData.h"
#include "src/inventory/ItemData.h"

namespace satchel {

namespace {

/// Shows one requirement; a missing second requirement leaves its row empty.
void ShowRequirement(const QuestRequirement& requirement, Image* icon, Text* name, Text* amount) {
    // The item pointer decides, not the amount: an item with amount 3 shows "x3", while no item
    // hides the icon and blanks both texts.
    const bool shown = static_cast<bool>(requirement.itemData);
    if (icon) {
        icon->gameObject()->SetActive(shown);
        if (shown) icon->sprite = requirement.itemData->itemIcon;
    }
    if (name) name->SetText(shown ? requirement.itemData->itemName : std::string());
    if (amount) amount->SetText(shown ? "x" + std::to_string(requirement.amount) : std::string());
}

/// Makes the handler the button's only listener and shows or hides the button.
void Wire(Button* button, bool shown, std::function<void()> handler) {
    if (!button) return;
    button->gameObject()->SetActive(shown);
    // Cleared before subscribing, so setting up a card again does not stack handlers and act twice
    // on one click. A hidden button ends up with no listener.
    button->onClick.Clear();
    if (shown) button->onClick.Subscribe(*button, std::move(handler));
}

}  // namespace

void QuestOfferUI::PopulateCommonInfo(const QuestData& quest) {
    if (missionNameText) missionNameText->SetText(quest.questName);
    ShowRequirement(quest.requirement1, item1Icon.get(), item1NameText.get(),
                    item1AmountText.get());
    ShowRequirement(quest.requirement2, item2Icon.get(), item2NameText.get(),
                    item2AmountText.get());
    if (rewardMoneyText) rewardMoneyText->SetText(Format("报酬${0}", quest.moneyReward));
    if (rewardContributionText) {
        rewardContributionText->SetText(Format("回报贡献：{0} 点", quest.contributionPointReward));
    }
}

void QuestOfferUI::SetupAsOffer(std::shared_ptr<const QuestData> quest) {
    currentQuest = std::move(quest);
    // Read through the member, because the parameter has been moved from; the quest must not be
    // null.
    PopulateCommonInfo(*currentQuest);
    // The handler captures the card rather than the quest, so a click uses whatever currentQuest
    // holds at that moment.
    Wire(acceptButton.get(), true, [this] { OnAcceptButtonClicked(); });
    Wire(submitButton.get(), false, {});
    Wire(compensateButton.get(), false, {});
}

void QuestOfferUI::SetupAsAccepted(std::shared_ptr<const QuestData> quest) {
    currentQuest = std::move(quest);
    PopulateCommonInfo(*currentQuest);
    Wire(acceptButton.get(), false, {});
    Wire(submitButton.get(), true, [this] { OnSubmitButtonClicked(); });
    Wire(compensateButton.get(), true, [this] { OnCompensateButtonClicked(); });
}

void QuestOfferUI::OnAcceptButtonClicked() {
    // Without a manager the click does nothing.
    if (DailyQuestManager* quests = DailyQuestManager::Instance.get()) {
        quests->TryAcceptQuest(currentQuest);
    }
}

void QuestOfferUI::OnSubmitButtonClicked() {
    if (DailyQuestManager* quests = DailyQuestManager::Instance.get()) {
        quests->TryCompleteQuestWithItems(currentQuest);
    }
}

void QuestOfferUI::OnCompensateButtonClicked() {
    if (DailyQuestManager* quests = DailyQuestManager::Instance.get()) {
        quests->CompleteQuestWithBuyout(currentQuest);
    }
}

}  // namespace satchel
