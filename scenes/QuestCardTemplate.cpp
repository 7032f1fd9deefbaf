/*
 * Lays out the quest card and stores its changing parts in a QuestOfferUI. BuildCard works from
 * the top down, placing each line by its bottom edge, while Buttons fills a strip along the
 * bottom. The changing texts start empty, and this code neither fills them in nor subscribes click
 * handlers.
 */
#include "scenes/QuestCardTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/QuestOfferUI.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;

constexpr float kPad = UiTheme::padding;
constexpr float kWidth = kQuestCardSize.x - 2 * kPad;
constexpr float kIcon = 84.0f;

/// One requirement: the item's picture in a cell, its name and the count asked for.
void RequirementRow(Transform* card, float bottom, Ref<Image>& icon, Ref<Text>& name,
                    Ref<Text>& amount) {
    // The references are the card's own fields, so the caller decides whether this row is item 1
    // or item 2. The picture is 84 - 12 = 72 across, centred in its cell.
    Image* cell =
        WidgetKit::Fill("ItemCell", card, At({kPad, bottom}, {kIcon, kIcon}), UiTheme::cell);
    icon = WidgetKit::Fill("ItemIcon", cell->transform(), At({6, 6}, {kIcon - 12, kIcon - 12}),
                           Color::white());
    const float textLeft = kPad + kIcon + UiTheme::gap;
    name = WidgetKit::Label("ItemName", card, At({textLeft, bottom}, {kWidth - kIcon - 110, kIcon}),
                            "", UiTheme::label);
    amount = WidgetKit::Label("ItemAmount", card, At({kPad + kWidth - 100, bottom}, {100, kIcon}),
                              "", UiTheme::number, TextAnchor::MiddleRight);
}

void Buttons(Transform* card, QuestOfferUI& offer) {
    const Vec2 wide{kWidth, 96.0f};
    // All three buttons use one strip: accept spans it whole, the other two split it. With a width
    // of 500 and a gap of 20 the halves are 240 wide and the second starts 260 after the first.
    // Because they overlap, only one set may be visible at a time.
    offer.acceptButton = WidgetKit::TextButton("AcceptQuestButton", card, At({kPad, kPad}, wide),
                                               "接取任务", UiTheme::primaryButton);
    const Vec2 half{(kWidth - UiTheme::gap) * 0.5f, wide.y};
    offer.submitButton = WidgetKit::TextButton("SubmitQuestButton", card, At({kPad, kPad}, half),
                                               "提交物品", UiTheme::primaryButton);
    offer.compensateButton = WidgetKit::TextButton("BuyoutQuestButton", card,
                                                   At({kPad + half.x + UiTheme::gap, kPad}, half),
                                                   "花钱买断", UiTheme::panelButton);
}

GameObject* BuildCard(Transform* parent) {
    Image* face = WidgetKit::Panel("QuestCard", parent, At({}, kQuestCardSize));
    auto* layout = face->gameObject()->AddComponent<LayoutElement>();
    layout->preferredWidth = kQuestCardSize.x;
    layout->preferredHeight = kQuestCardSize.y;
    Transform* card = face->transform();
    auto* offer = face->gameObject()->AddComponent<QuestOfferUI>();
    // The lines and icons below the title take 308 units and the buttons 96, out of 600. The title
    // row, two paddings, two spacings and two gaps have to fit in the other 196, or the last
    // reward line runs into the buttons.
    float top = kQuestCardSize.y - kPad - UiTheme::titleRow;
    offer->missionNameText =
        WidgetKit::Title("QuestName", card, At({kPad, top}, {kWidth, UiTheme::titleRow}), "");
    top -= UiTheme::spacing + 44;
    WidgetKit::Label("Needs", card, At({kPad, top}, {kWidth, 44}), "需要物品", UiTheme::heading);
    top -= UiTheme::gap + kIcon;
    RequirementRow(card, top, offer->item1Icon, offer->item1NameText, offer->item1AmountText);
    top -= UiTheme::gap + kIcon;
    RequirementRow(card, top, offer->item2Icon, offer->item2NameText, offer->item2AmountText);
    top -= UiTheme::spacing + 48;
    offer->rewardMoneyText = WidgetKit::Label("RewardMoney", card, At({kPad, top}, {kWidth, 48}),
                                              "", {UiTheme::label.size, UiTheme::accent, true});
    top -= 48;
    offer->rewardContributionText = WidgetKit::Label(
        "RewardContribution", card, At({kPad, top}, {kWidth, 48}), "", UiTheme::caption);
    Buttons(card, *offer);
    return face->gameObject();
}

}  // namespace

Template QuestCardTemplate() {
    // The function itself is handed over; each run of it builds a separate card with its own
    // QuestOfferUI.
    return Template("QuestCard", BuildCard);
}

}  // namespace satchel
