/*
 * Lays the home base out on two canvases: the one under the player's holds the wall, the header,
 * the world map, the safe box and the action row, the one over it holds the dialogs. Small layout
 * helpers cut the space beside the backpack into bands and the bands into equal shares, which the
 * Build functions then fill. The action row belongs to the lower canvas but is built after the
 * dialogs, because its buttons need the manager, the safe box and the radio to exist.
 */
#include "scenes/BaseHomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/BaseHomePanels.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/PersistentBundle.h"
#include "scenes/PlayerCanvasBuilder.h"
#include "scenes/SafeBoxBuilder.h"
#include "scenes/WorldMapBuilder.h"
#include "src/base/BaseHomeUIManager.h"
#include "src/base/DaySummaryUI.h"
#include "src/base/QuestConfirmationPanel.h"
#include "src/base/QuestUIManager.h"
#include "src/base/WarningPanelUI.h"
#include "src/containers/HomeSafeBoxManager.h"
#include "src/game/HeaderStatsUI.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;

constexpr float kMargin = UiTheme::screenMargin;
constexpr float kHeader = 104.0f;
constexpr float kActions = 130.0f;
constexpr int kActionCount = 4;
constexpr Color kWall = Color::FromBytes(16, 19, 28);

/// The part of the screen beside the backpack, inset from the edges.
RectTransform* BesideTheBackpack(const char* name, Transform* canvas) {
    RectTransform* area = WidgetKit::Stretch(name, canvas);
    // The offsets are measured from the canvas's own edges, so the left side stays at the backpack
    // and the other margins hold on a screen of any shape.
    area->SetOffsetMin({BackpackPanelRightEdge() + UiTheme::spacing, kMargin});
    area->SetOffsetMax({-kMargin, -kMargin});
    return area;
}

/// A band of the area: `top` and `height` measured down from its upper edge.
RectTransform* Band(const char* name, Transform* area, float top, float height) {
    RectTransform* band = WidgetKit::Stretch(name, area);
    // Both anchors lie on the upper edge, so the offsets run downwards as negative numbers: the
    // header, with top 0 and height 104, reaches from 0 to -104.
    band->SetAnchors({0, 1}, {1, 1});
    band->SetOffsetMin({0, -top - height});
    band->SetOffsetMax({0, -top});
    return band;
}

/// The i-th of n equal parts of a band, side by side with a gap between them.
RectTransform* Share(const char* name, Transform* band, int index, int count) {
    RectTransform* part = WidgetKit::Stretch(name, band);
    const float share = 1.0f / static_cast<float>(count);
    part->SetAnchors({index * share, 0}, {(index + 1) * share, 1});
    // Only inner edges give up half a gap, so two neighbours together leave a whole one and the
    // outer parts touch the band's ends. Part 1 of 4 spans 0.25 to 0.5 of the width, less half a
    // gap on each side; part 0 loses it on the right only.
    part->SetOffsetMin({index == 0 ? 0.0f : UiTheme::gap * 0.5f, 0});
    part->SetOffsetMax({index == count - 1 ? 0.0f : -UiTheme::gap * 0.5f, 0});
    return part;
}

// Turns a rectangle that was made with a centred zero size into one that follows its parent,
// through anchors at the corners and offsets of zero.
void FillParent(RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void BuildHeader(Transform* area) {
    RectTransform* band = Band("Header", area, 0, kHeader);
    // The pause button has the screen's top-right corner.
    band->SetOffsetMax({-(kPauseButtonSize.x + UiTheme::gap), 0});
    auto* header = band->gameObject()->AddComponent<HeaderStatsUI>();
    auto chip = [&](const char* name, int index, const TextStyle& style) {
        // Each chip fills its share of the band, so neighbours never overlap.
        Transform* part = Share("ChipSlot", band, index, 4);
        Image* face =
            WidgetKit::Fill(name, part, {WidgetKit::kCentre, {0, 0}, {0, 0}}, UiTheme::panel);
        FillParent(face->rectTransform());
        WidgetKit::EdgeRim(face->transform(), UiTheme::rimWidth, UiTheme::rim);
        Text* value = WidgetKit::Label("Value", face->transform(), At({0, 0}, {0, 0}), "", style,
                                       TextAnchor::MiddleCenter);
        FillParent(value->rectTransform());
        return value;
    };
    header->dayText = chip("DayChip", 0, {UiTheme::number.size, UiTheme::accent, true});
    header->moneyText = chip("MoneyChip", 1, {UiTheme::label.size, UiTheme::words, true});
    header->contributionText = chip("ContributionChip", 2, UiTheme::label);
    header->staminaText = chip("StaminaChip", 3, UiTheme::label);
}

void BuildActions(Transform* area, BaseHomeUIManager& buttons, HomeSafeBoxManager& safe,
                  GameObject& radio) {
    RectTransform* band = WidgetKit::Stretch("Actions", area);
    band->SetAnchors({0, 0}, {1, 0});
    band->SetOffsetMin({0, 0});
    band->SetOffsetMax({0, kActions});
    // The callbacks run after this function has returned, so they hold Ref handles by value
    // instead of the reference parameters, and each tests its handle before using it.
    Ref<BaseHomeUIManager> home(&buttons);
    Ref<HomeSafeBoxManager> box(&safe);
    Ref<GameObject> radioPanel(&radio);
    auto button = [band](const char* name, int index, const char* words, const ButtonStyle& style,
                         std::function<void()> onClick) {
        Transform* part = Share("ActionSlot", band, index, kActionCount);
        // Narrow enough for four side by side beside the backpack on a 16:9 screen.
        WidgetKit::TextButton(name, part, {WidgetKit::kCentre, {0, 0}, {210, kActions}}, words,
                              style, std::move(onClick), 44);
    };
    button("QuestButton", 0, "委托", UiTheme::panelButton, [home] {
        if (home) home->OnClick_OpenQuestPanel();
    });
    button("SafeBoxButton", 1, "保险箱", UiTheme::panelButton, [box] {
        if (box) box->OpenSafeBox();
    });
    button("RadioButton", 2, "收音机", UiTheme::panelButton, [radioPanel] {
        if (radioPanel) radioPanel->SetActive(true);
    });
    button("SleepButton", 3, "睡觉", UiTheme::primaryButton, [home] {
        if (home) home->OnClick_SleepAndAdvanceDay();
    });
}

void RegisterPanels(GameObject* holder, const BaseHomePanels& panels) {
    auto* registry = holder->AddComponent<QuestUIManager>();
    registry->questPanel = panels.questPanel;
    registry->questUIParent = panels.questCards;
    registry->warningPanel = panels.warning;
    registry->confirmationPanel = panels.confirmation;
    registry->daySummaryPanel = panels.summary;
}

void SetTheLight() {
    RenderSettings& light = RenderSettings::current();
    light.fogColor = kWall;
    light.fogDensity = 0.0f;
}

}  // namespace

void BuildBaseHomeScene() {
    SetTheLight();
    BuildPersistentBundle();
    // Under the player's canvas, which keeps the backpack on the left.
    Canvas* screen = Canvas::Create("BaseHomeCanvas", 5);
    screen->fitsSafeArea = true;
    screen->minimumWidth = UiTheme::layoutWidth;
    WidgetKit::Stretch("Wall", screen->transform())->gameObject()->AddComponent<Image>()->color =
        kWall;
    RectTransform* area = BesideTheBackpack("BaseArea", screen->transform());
    BuildHeader(area);
    // Band serves here only for its upper offset, which keeps the map clear of the header. The
    // anchors are then spread over the whole area and the lower offset is set above the action
    // row, so the height of 0 passed in has no effect and the map takes the space between.
    RectTransform* map = Band("WorldMapFrame", area, kHeader + UiTheme::spacing, 0);
    map->SetAnchors({0, 0}, {1, 1});
    map->SetOffsetMin({0, kActions + UiTheme::spacing});
    BuildWorldMap(map);
    // A second rectangle with the same bounds as the base area, so the safe box has the whole
    // space beside the backpack without being a child of the base's own layout.
    HomeSafeBoxManager* safe = BuildSafeBox(BesideTheBackpack("SafeBoxArea", screen->transform()));
    // Over the player's canvas: the dialogs cover the whole screen.
    Canvas* dialogs = Canvas::Create("BaseHomeDialogs", 20);
    dialogs->fitsSafeArea = true;
    dialogs->minimumWidth = UiTheme::layoutWidth;
    // Has to exist before the panels, whose builder wires the quest panel's close button to it,
    // and before the action row, whose quest and sleep buttons call it.
    auto* buttons = dialogs->gameObject()->AddComponent<BaseHomeUIManager>();
    BaseHomePanels panels = BuildBaseHomePanels(dialogs->transform(), *buttons);
    RegisterPanels(dialogs->gameObject(), panels);
    BuildActions(area, *buttons, *safe, *panels.radio);
    BuildFinalSettlement(dialogs->transform());
}

}  // namespace satchel
