/*
 * Builds the home base's dialogs in code. Each builder makes a modal panel and places its labels
 * and buttons; all but the quest panel's also add a controller component to the modal's root, and
 * the quest panel hands its parts to the home UI manager instead. Labels whose words vary start
 * empty and are passed to the controllers. BuildBaseHomePanels runs the builders first and then
 * StackThePanels, which needs all the finished dialogs to register how each one closes. The final
 * settlement is built by a separate call and is not part of that stack.
 */
#include "scenes/BaseHomePanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ModalPanel.h"
#include "scenes/PanelEntrances.h"
#include "scenes/QuestCardTemplate.h"
#include "src/base/BaseHomeUIManager.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/Day29SettlementController.h"
#include "src/base/DaySummaryUI.h"
#include "src/base/ExplorationConfirmPanel.h"
#include "src/base/QuestConfirmationPanel.h"
#include "src/base/WarningPanelUI.h"
#include "src/containers/SafeBoxCodeRadio.h"
#include "src/content/GameContent.h"
#include "src/game/StackedPanel.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;

// Positions given to At count from the panel's lower left corner with y going up, so buttons sit
// at y = kPad and anything under the title is worked out by subtracting from the panel's height.
constexpr float kPad = UiTheme::padding;
constexpr Vec2 kDialog{960, 560};

/// The body text of a dialog: several lines, left-aligned from the top, under the title.
Text* Body(const char* name, Transform* panel, Vec2 size, float height,
           const TextStyle& style = UiTheme::label) {
    // The upper edge of the text box, which hangs down from here by `height`. Nothing checks that
    // it ends above the buttons, so a caller that raises the height or shrinks the panel must see
    // to that.
    float top = size.y - kPad - UiTheme::titleRow - UiTheme::gap;
    Text* text = WidgetKit::Label(name, panel,
                                  At({kPad, top - height}, {size.x - 2 * kPad, height}), "", style);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetLineSpacing(1.3f);
    return text;
}

/// The dialog's buttons along its bottom edge, the first one rightmost.
Button* BottomButton(const char* name, Transform* panel, Vec2 size, int fromRight,
                     const char* words, const ButtonStyle& style) {
    // Each step of fromRight moves left by one button and one gap. In a panel 960 wide, with a
    // padding of 20, buttons 200 wide and a gap of 10, index 0 would start at 740 and index 1 at
    // 530.
    const float x = size.x - kPad - (fromRight + 1) * kModalButton.x - fromRight * UiTheme::gap;
    return WidgetKit::TextButton(name, panel, At({x, kPad}, kModalButton), words, style);
}

GameObject* BuildQuestPanel(Transform* parent, BaseHomeUIManager& buttons, Transform*& cards) {
    // The panel is sized from its content: n cards side by side need n card widths and n - 1
    // spacings, so three offers would take three widths and two spacings. A change of OffersPerDay
    // or of the card size widens the panel by itself.
    const float cardsWidth = DailyQuestManager::OffersPerDay * kQuestCardSize.x +
                             (DailyQuestManager::OffersPerDay - 1) * UiTheme::spacing;
    const Vec2 size{cardsWidth + 2 * kPad, kQuestCardSize.y + UiTheme::titleRow + 3 * kPad};
    ModalPanel modal = BuildModalPanel("QuestPanel", parent, size, "今日委托");
    RectTransform* row =
        WidgetKit::Box("QuestCards", modal.panel, At({kPad, kPad}, {cardsWidth, kQuestCardSize.y}));
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = UiTheme::spacing;
    // Without forced expansion the cards are not spread over spare room, and the centre alignment
    // keeps a row with fewer cards than offers in the middle.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Only the empty row is made here. It goes back to the caller through the reference parameter,
    // as the place for the cards.
    cards = row;
    Button* close =
        WidgetKit::TextButton("QuestCloseButton", modal.panel,
                              {WidgetKit::kTopRight, {-kPad, -kPad}, {200, UiTheme::titleRow}},
                              "关闭", UiTheme::panelButton);
    buttons.questPanelRect = modal.panel;
    buttons.closeButton = close;
    FadeInWhenShown(modal.root, {modal.panel->gameObject()});
    // The handler holds a Ref and tests it before the call, so a click with no manager behind it
    // does nothing. StackThePanels guards its close actions in the same way.
    Ref<BaseHomeUIManager> owner(&buttons);
    close->onClick.Subscribe(*close, [owner] {
        if (owner) owner->OnClick_CloseQuestPanel();
    });
    return modal.root;
}

QuestConfirmationPanel* BuildConfirmation(Transform* parent) {
    ModalPanel modal = BuildModalPanel("QuestConfirmationPanel", parent, kDialog, "接取委托？");
    auto* confirm = modal.root->AddComponent<QuestConfirmationPanel>();
    confirm->targetPanel = modal.panel;
    confirm->questNameText =
        WidgetKit::Label("QuestName", modal.panel,
                         At({kPad, kDialog.y - kPad - UiTheme::titleRow - UiTheme::gap - 56},
                            {kDialog.x - 2 * kPad, 56}),
                         "", UiTheme::heading);
    Text* description =
        WidgetKit::Label("QuestDescription", modal.panel,
                         At({kPad, kPad + kModalButton.y + UiTheme::spacing},
                            {kDialog.x - 2 * kPad, kDialog.y - 3 * kPad - UiTheme::titleRow - 56 -
                                                       kModalButton.y - UiTheme::spacing}),
                         "", UiTheme::label);
    description->SetAlignment(TextAnchor::UpperLeft);
    description->SetLineSpacing(1.3f);
    confirm->questDescriptionText = description;
    confirm->confirmButton = BottomButton("ConfirmQuestButton", modal.panel, kDialog, 0, "确认接取",
                                          UiTheme::primaryButton);
    confirm->cancelButton =
        BottomButton("CancelQuestButton", modal.panel, kDialog, 1, "再想想", UiTheme::panelButton);
    // Hidden only after its parts are wired. The radio and the final settlement are switched off
    // in their builders too, while the quest, warning, summary and departure builders make no such
    // call.
    modal.root->SetActive(false);
    return confirm;
}

WarningPanelUI* BuildWarning(Transform* parent) {
    ModalPanel modal = BuildModalPanel("WarningPanel", parent, kDialog, "提示");
    auto* warning = modal.root->AddComponent<WarningPanelUI>();
    // The component sits on the modal's root, while targetPanel is the inner panel, so the two
    // must not be swapped.
    warning->targetPanel = modal.panel;
    warning->warningMessageText = Body("WarningMessage", modal.panel, kDialog, 260);
    warning->closeButton = BottomButton("WarningCloseButton", modal.panel, kDialog, 0, "知道了",
                                        UiTheme::primaryButton);
    warning->saveOnlyButton =
        BottomButton("SaveOnlyButton", modal.panel, kDialog, 1, "仅保存游戏", UiTheme::panelButton);
    return warning;
}

DaySummaryUI* BuildSummary(Transform* parent) {
    ModalPanel modal = BuildModalPanel("DaySummaryPanel", parent, kDialog, "一天结束了");
    auto* summary = modal.root->AddComponent<DaySummaryUI>();
    summary->summaryText = Body("SummaryText", modal.panel, kDialog, 300);
    summary->closeButton = BottomButton("SummaryCloseButton", modal.panel, kDialog, 0, "进入梦乡",
                                        UiTheme::primaryButton);
    // The title, text and button are listed one by one and tied to the panel being shown, unlike
    // the quest panel, which is listed as a whole.
    FadeInWhenShown(modal.panel->gameObject(),
                    {modal.title->gameObject(), summary->summaryText->gameObject(),
                     summary->closeButton->gameObject()});
    return summary;
}

ExplorationConfirmPanel* BuildDeparture(Transform* parent, WarningPanelUI* warning) {
    constexpr Vec2 kSize{960, 620};
    ModalPanel modal = BuildModalPanel("DeparturePanel", parent, kSize, "出发远征");
    auto* departure = modal.root->AddComponent<ExplorationConfirmPanel>();
    departure->panelObject = modal.root;
    // The departure dialog is handed the warning dialog, which therefore has to be built before
    // it.
    departure->warningPanel = warning;
    departure->descriptionText = Body("DestinationText", modal.panel, kSize, 250);
    // Despite its name this is the lower edge of the risk line, just above the buttons. The risk
    // line covers costTop to costTop + 56 and the cost line costTop + 60 to costTop + 116, so the
    // cost stands above the risk with 4 units between them.
    const float costTop = kPad + kModalButton.y + UiTheme::spacing;
    departure->riskText = WidgetKit::Label(
        "RiskText", modal.panel, At({kPad, costTop}, {kSize.x - 2 * kPad, 56}), "", UiTheme::label);
    departure->costText = WidgetKit::Label("CostText", modal.panel,
                                           At({kPad, costTop + 60}, {kSize.x - 2 * kPad, 56}), "",
                                           {UiTheme::number.size, UiTheme::accent, true});
    departure->departButton =
        BottomButton("DepartButton", modal.panel, kSize, 0, "出发", UiTheme::primaryButton);
    departure->returnButton =
        BottomButton("DepartureReturnButton", modal.panel, kSize, 1, "返回", UiTheme::panelButton);
    return departure;
}

// The radio on the shelf: it reads out the depot safe box's code of the day.
GameObject* BuildRadio(Transform* parent) {
    ModalPanel modal = BuildModalPanel("RadioPanel", parent, kDialog, "收音机");
    auto* radio = modal.root->AddComponent<SafeBoxCodeRadio>();
    radio->broadcastText = Body("RadioBroadcastText", modal.panel, kDialog, 300);
    GameObject* root = modal.root;
    // Closing the radio is no more than hiding its root, so the button does it directly instead of
    // calling a controller. The lambda keeps a plain pointer, and the same root is given to
    // Subscribe as the owner.
    BottomButton("RadioCloseButton", modal.panel, kDialog, 0, "关掉收音机", UiTheme::primaryButton)
        ->onClick.Subscribe(*root, [root] { root->SetActive(false); });
    root->SetActive(false);
    return root;
}

/// Escape closes each dialog the way its own button does.
void StackThePanels(const BaseHomePanels& panels, BaseHomeUIManager& buttons) {
    // The panels are dereferenced without a check, so this may run only once every builder has
    // filled in its field.
    Ref<BaseHomeUIManager> home(&buttons);
    StackedPanel::Attach(*panels.questPanel, [home] {
        if (home) home->OnClick_CloseQuestPanel();
    });
    Ref<QuestConfirmationPanel> confirmation(panels.confirmation);
    StackedPanel::Attach(*panels.confirmation->gameObject(), [confirmation] {
        if (confirmation) confirmation->OnCancelClicked();
    });
    Ref<WarningPanelUI> warning(panels.warning);
    StackedPanel::Attach(*panels.warning->gameObject(), [warning] {
        if (warning) warning->OnCloseClicked();
    });
    // The summary's one way out goes on into the night: the day has already ended.
    Ref<DaySummaryUI> summary(panels.summary);
    StackedPanel::Attach(*panels.summary->gameObject(), [summary] {
        if (summary) summary->OnClosePressed();
    });
    // No close action is given, as the radio's own button only hides the root and there is no
    // controller method to call.
    StackedPanel::Attach(*panels.radio, nullptr);
    Ref<ExplorationConfirmPanel> departure(panels.departure);
    StackedPanel::Attach(*panels.departure->gameObject(), [departure] {
        if (departure) departure->OnReturnClicked();
    });
}

}  // namespace

BaseHomePanels BuildBaseHomePanels(Transform* parent, BaseHomeUIManager& buttons) {
    BaseHomePanels panels;
    // The second result, the row for the cards, is written straight into panels.questCards.
    panels.questPanel = BuildQuestPanel(parent, buttons, panels.questCards);
    panels.confirmation = BuildConfirmation(parent);
    panels.warning = BuildWarning(parent);
    panels.summary = BuildSummary(parent);
    // Must follow BuildWarning: before it, panels.warning does not yet point to the dialog passed
    // on here.
    panels.departure = BuildDeparture(parent, panels.warning);
    panels.radio = BuildRadio(parent);
    StackThePanels(panels, buttons);
    return panels;
}

void BuildFinalSettlement(Transform* parent) {
    constexpr Vec2 kSize{1100, 720};
    ModalPanel modal = BuildModalPanel("FinalSettlementPanel", parent, kSize, "三十天结算");
    // On an object of its own that stays active: it listens for scene loads to open the panel.
    auto* settlement =
        GameObject::Create("FinalSettlement", parent)->AddComponent<Day29SettlementController>();
    settlement->settlementPanel = modal.root;
    // The address of the shared database is handed over, so the database has to stay in place for
    // as long as the settlement uses it.
    settlement->itemDatabase = &GameContent::Items().database;
    settlement->gradeSprites = {"art/base/grade-1.png", "art/base/grade-2.png",
                                "art/base/grade-3.png"};
    constexpr float kMedal = 300.0f;
    Image* medal = WidgetKit::Fill(
        "GradeImage", modal.panel,
        At({kSize.x - kPad - kMedal, kSize.y / 2 - kMedal / 2 - 40}, {kMedal, kMedal}),
        Color::white());
    // The medal starts with the first of the grade sprites, so it has a picture from the
    // beginning.
    medal->sprite = "art/base/grade-1.png";
    settlement->gradeImage = medal;
    // Three paddings: left of the figures, between them and the medal, and right of the medal. The
    // column ends at kSize.x - 2 * kPad - kMedal, one padding short of the medal's left edge.
    const float width = kSize.x - 3 * kPad - kMedal;
    float top = kSize.y - kPad - UiTheme::titleRow - UiTheme::spacing;
    // Captures `top` by reference and lowers it by the line's height before placing the label, so
    // the order of the calls is the order on the screen, and a new line pushes down those after
    // it. Starting from a top of 600, the three 80-high figures would lie at 520, 440 and 360.
    auto figure = [&](const char* name, const TextStyle& style, float height) {
        top -= height;
        return WidgetKit::Label(name, modal.panel, At({kPad, top}, {width, height}), "", style);
    };
    settlement->moneyText = figure("MoneyText", UiTheme::number, 80);
    settlement->contributionText = figure("ContributionText", UiTheme::number, 80);
    settlement->warehouseValueText = figure("WarehouseValueText", UiTheme::number, 80);
    // An extra space sets the score apart from the three figures it follows.
    top -= UiTheme::spacing;
    settlement->scoreText = figure("ScoreText", {64, UiTheme::accent, true}, 120);
    // Placed from the bottom edge, not by the running `top`, so taller figures above would grow
    // towards it without moving it.
    WidgetKit::Label("Farewell", modal.panel, At({kPad, kPad}, {kSize.x - 2 * kPad, 60}),
                     "三十天的远征结束了。感谢你为基地所做的一切。", UiTheme::caption);
    // Hides only the modal; the controller is on its own object beside it and is not switched off
    // with it.
    modal.root->SetActive(false);
}

}  // namespace satchel
