/*
 * Extends a finished player canvas with the widgets that show hits and the end of a run, then
 * stores them in the fields of one PlayerUIManager, which is returned. The health bar comes first
 * in this: its parent becomes the parent of the flash and both panels, and its fill passes to a
 * new slider. The backpack's value comes from a calculator that is looked up before one is made.
 */
#include "scenes/ExpeditionOutcomeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/PlayerCanvasBuilder.h"
#include "src/game/HealthBar.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/PlayerUIManager.h"
#include "src/game/WidgetKit.h"
#include "src/inventory/InventoryValueCalculator.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

namespace {

using WidgetKit::At;
using WidgetKit::kCentre;

constexpr Vec2 kPanelSize{860, 520};
// Height of a text line, and the step by which the lines of a panel are spaced.
constexpr float kRow = 64.0f;
constexpr Vec2 kButtonSize{360, 110};
// Dark red at the edge of sight: the view stays readable through it.
constexpr Color kHurtRed = Color::FromBytes(200, 16, 12, 130);

// The words and the button of one of the two panels.
struct OutcomePanel {
    GameObject* panel = nullptr;
    Text* time = nullptr;
    Text* value = nullptr;
    Button* confirm = nullptr;
};

// Takes the distance from the panel's top edge and turns it into a height from the bottom: a top
// of 100 gives 520 - 100 - 64 = 356. The line is as wide as the panel, so centring its text
// centres it on the panel.
Text* CentredLine(const char* name, Transform* panel, float top, const char* words,
                  const TextStyle& style) {
    return WidgetKit::Label(name, panel, At({0, kPanelSize.y - top - kRow}, {kPanelSize.x, kRow}),
                            words, style, TextAnchor::MiddleCenter);
}

OutcomePanel BuildPanel(const char* name, Transform* screen, const char* title, const char* verdict,
                        const char* confirmWords, const ButtonStyle& style) {
    OutcomePanel built;
    Image* panel = WidgetKit::Panel(name, screen, {kCentre, {}, kPanelSize});
    Transform* inside = panel->transform();
    CentredLine("Title", inside, UiTheme::padding, title, UiTheme::title);
    CentredLine("Verdict", inside, UiTheme::padding + kRow, verdict, UiTheme::caption);
    // The verdict ends two rows below the padding, so 2.3 leaves a gap of 0.3 * 64 = 19.2 before
    // the figures. Both figures start empty and are reached later through the returned pointers.
    built.time =
        CentredLine("TimeText", inside, UiTheme::padding + 2.3f * kRow, "", UiTheme::label);
    built.value =
        CentredLine("ValueText", inside, UiTheme::padding + 3.3f * kRow, "", UiTheme::number);
    // The button starts at (860 - 360) * 0.5 = 250, leaving equal margins. Its top is at padding +
    // 110 and the value line's bottom at 244.8 - padding, so they stay apart while the padding is
    // below 67.4.
    built.confirm = WidgetKit::TextButton(
        "ConfirmButton", inside,
        At({(kPanelSize.x - kButtonSize.x) * 0.5f, UiTheme::padding}, kButtonSize), confirmWords,
        style);
    built.panel = panel->gameObject();
    return built;
}

// The full-screen flash lies under every other part of the canvas, over the 3D view only.
CanvasGroup* BuildHurtFlash(Transform* screen) {
    Image* flash = WidgetKit::Fill("HurtFlash", screen, At({}, {}), kHurtRed);
    // Anchors on opposite corners with no size delta make the flash follow the screen's size,
    // replacing the empty rectangle it was created with.
    flash->rectTransform()->SetAnchors({0, 0}, {1, 1});
    flash->rectTransform()->SetSizeDelta({0, 0});
    flash->transform()->SetAsFirstSibling();
    auto* group = flash->gameObject()->AddComponent<CanvasGroup>();
    // Invisible until the alpha is raised. It spans the whole screen, so it must also let pointer
    // input through to what lies beneath.
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    return group;
}

// The health bar's fill follows a slider the outcome drives; the bar keeps its numbers.
Slider* SliderOnHealthBar(HealthBar& bar) {
    auto* slider = bar.gameObject()->AddComponent<Slider>();
    slider->fillRect = bar.fill;
    slider->interactable = false;
    // Cleared only after the slider has taken it; the other order would give the slider an empty
    // reference. Letting go keeps the bar and the slider from both driving one fill.
    bar.fill = {};
    return slider;
}

// The canvas's value display when it has one; else a line of its own beside the backpack.
InventoryValueCalculator* BackpackValue(const PlayerCanvasParts& parts) {
    // A calculator found here is returned as it stands, with its own grids and text untouched.
    if (auto* shown = FindObjectOfType<InventoryValueCalculator>(true)) return shown;
    Transform* side = parts.canvas->backpackSideArea.get();
    Vec2 size = static_cast<RectTransform*>(side)->rect().size();
    Text* line = WidgetKit::Label(
        "BackpackValue", side, {WidgetKit::kTopLeft, {}, {size.x, 2 * kRow}}, "", UiTheme::heading);
    // The box is two rows high, 128 units, which leaves room for a wrapped second line.
    line->SetWrap(true);
    auto* counter = line->gameObject()->AddComponent<InventoryValueCalculator>();
    counter->backpackGrids = {parts.chestRig, parts.pack, parts.weaponSlot};
    counter->totalValueText = line;
    return counter;
}

}  // namespace

// Needs a canvas whose health bar is already in place, and should run once per canvas: a second
// call would find the bar's fill already emptied and give its new slider nothing to move.
PlayerUIManager* BuildExpeditionOutcome(const PlayerCanvasParts& parts, GameObject& player) {
    PlayerCanvas& canvas = *parts.canvas;
    Transform* screen = canvas.healthBar->transform()->parent();
    // The manager sits on its own object under the canvas, not on a panel, so hiding a panel does
    // not switch it off.
    auto* outcome = GameObject::Create("ExpeditionOutcome", canvas.transform())
                        ->AddComponent<PlayerUIManager>();
    outcome->playerObject_Incase = &player;
    outcome->hurtEffectCanvasGroup = BuildHurtFlash(screen);
    outcome->healthBarSlider = SliderOnHealthBar(*canvas.healthBar);
    OutcomePanel death = BuildPanel("DeathPanel", screen, "撤离失败", "你倒在了迷宫里……",
                                    "返回基地", UiTheme::fireButton);
    outcome->deathPanel = death.panel;
    outcome->deathPanelTimeText = death.time;
    outcome->deathPanelValueText = death.value;
    outcome->deathPanelConfirmButton = death.confirm;
    OutcomePanel settled = BuildPanel("SettlementPanel", screen, "撤离成功",
                                      "你带着收获回到了地面。", "确认", UiTheme::primaryButton);
    outcome->settlementPanel = settled.panel;
    outcome->settlementPanelTimeText = settled.time;
    outcome->settlementPanelValueText = settled.value;
    outcome->settlementPanelConfirmButton = settled.confirm;
    outcome->inventoryCalculator = BackpackValue(parts);
    return outcome;
}

}  // namespace satchel
