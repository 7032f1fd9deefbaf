#pragma once
// One quest card of the quest panel.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class Button;
class Image;
class Text;
struct QuestData;

/// Shows a quest's name, reward and the items it asks for; an offer has an accept button,
/// the accepted quest its hand-in and buyout buttons.
class QuestOfferUI : public Component {
public:
    Ref<Text> missionNameText;
    /// Reward labels; may be absent.
    Ref<Text> rewardMoneyText;
    Ref<Text> rewardContributionText;
    Ref<Image> item1Icon;
    Ref<Text> item1NameText;
    Ref<Text> item1AmountText;
    Ref<Image> item2Icon;
    Ref<Text> item2NameText;
    Ref<Text> item2AmountText;
    Ref<Button> acceptButton;
    Ref<Button> submitButton;
    Ref<Button> compensateButton;
    /// The quest on the card.
    std::shared_ptr<const QuestData> currentQuest;

    /// Shows the quest as an offer to accept.
    void SetupAsOffer(std::shared_ptr<const QuestData> quest);
    /// Shows the quest as today's accepted quest.
    void SetupAsAccepted(std::shared_ptr<const QuestData> quest);
    /// Fills the labels both kinds of card share.
    void PopulateCommonInfo(const QuestData& quest);
    /// Button handlers, forwarded to the quest manager.
    void OnAcceptButtonClicked();
    void OnSubmitButtonClicked();
    void OnCompensateButtonClicked();
};

}  // namespace satchel
