/*
 * Adds the run's interface to a finished player canvas: the hurt flash, the health slider, the
 * carried value and the death and settlement panels. BuildRunInterface puts the canvas-wide
 * components on the root, then BuildOutcome creates a PlayerUIManager and fills its fields with
 * the parts the helpers return. Those helpers reuse the canvas's health bar, grids and side area,
 * so BuildPlayerCanvas has to run first. What is created later under the same parent draws on top,
 * which puts both panels over the flash.
 */
#include "scenes/RunInterfaceBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/ModalPanel.h"
#include "scenes/PanelEntrances.h"
#include "scenes/PlayerCanvasBuilder.h"
#include "src/content/GameContent.h"
#include "src/game/HealthBar.h"
#include "src/game/PersistentUIRegistrar.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/PlayerUIManager.h"
#include "src/game/SceneUIEnforcer.h"
#include "src/game/WhenInBaseShowCloseButton.h"
#include "src/game/WidgetKit.h"
#include "src/inventory/InventoryValueCalculator.h"
#include "src/inventory/ItemGrid.h"
#include "src/player/PlayerController.h"

namespace satchel {

namespace {

using WidgetKit::At;

constexpr Vec2 kOutcomeSize{900, 520};

/// An outcome panel: its title, the time spent, the loot's value and one confirm button.
struct OutcomePanel {
    // The modal's root rather than its inner panel, so that switching it takes the whole dialog
    // with it.
    GameObject* root = nullptr;
    Text* time = nullptr;
    Text* value = nullptr;
    Button* confirm = nullptr;
};

OutcomePanel BuildOutcomePanel(const char* name, Transform* parent, const char* title,
                               const char* note, const char* confirmName, const char* confirm) {
    ModalPanel modal = BuildModalPanel(name, parent, kOutcomeSize, title);
    const float width = kOutcomeSize.x - 2 * UiTheme::padding;
    // `top` walks down from the title; each line lowers it by kModalLine first, as At takes a
    // bottom edge. The confirm button is placed from the bottom middle instead, so it does not
    // move when a line is added.
    float top = kOutcomeSize.y - UiTheme::padding - UiTheme::titleRow - UiTheme::spacing;
    OutcomePanel panel;
    panel.root = modal.root;
    top -= kModalLine;
    panel.time =
        WidgetKit::Label("TimeText", modal.panel, At({UiTheme::padding, top}, {width, kModalLine}),
                         "", UiTheme::label);
    top -= kModalLine;
    panel.value =
        WidgetKit::Label("ValueText", modal.panel, At({UiTheme::padding, top}, {width, kModalLine}),
                         "", {UiTheme::number.size, UiTheme::accent, true});
    top -= kModalLine + UiTheme::gap;
    Text* noteText =
        WidgetKit::Label("Note", modal.panel, At({UiTheme::padding, top}, {width, kModalLine}),
                         note, UiTheme::caption);
    panel.confirm = WidgetKit::TextButton(confirmName, modal.panel,
                                          {{0.5f, 0.0f}, {0, UiTheme::padding}, kModalButton},
                                          confirm, UiTheme::primaryButton);
    // List order is the order of appearance, which brings the confirm button in last. The
    // animation goes on the inner panel, and the title is left out of the fade.
    FadeInWhenShown(modal.panel->gameObject(),
                    {panel.time->gameObject(), panel.value->gameObject(), noteText->gameObject(),
                     panel.confirm->gameObject()});
    return panel;
}

/// A full-screen red veil that flashes on each hit; it never takes the pointer.
CanvasGroup* BuildHurtFlash(Transform* screen) {
    RectTransform* area = WidgetKit::Stretch("HurtFlash", screen);
    Image* veil = area->gameObject()->AddComponent<Image>();
    // The colour's own alpha of 110 out of 255 multiplies with the group's, so even at group alpha
    // 1 the veil is only about 43 percent opaque. The group starts at 0, so nothing shows until it
    // is raised.
    veil->color = Color::FromBytes(200, 20, 16, 110);
    veil->raycastTarget = false;
    auto* group = area->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    return group;
}

/// The health bar's fill follows a slider the outcome drives; the bar keeps its numbers.
Slider* SliderOnHealthBar(HealthBar& bar) {
    auto* slider = bar.gameObject()->AddComponent<Slider>();
    // The slider must take the fill before the bar's reference is cleared below; afterwards only
    // one of the two components holds the rectangle. The bar's label is left alone. A second call
    // would find no fill to pass on.
    slider->fillRect = bar.fill;
    slider->interactable = false;
    bar.fill = {};
    return slider;
}

/// The value of everything carried, shown beside the grids and read by the outcome panels:
/// the canvas's own value display when it has one.
InventoryValueCalculator* CarriedValue(const PlayerCanvasParts& parts) {
    // The search includes inactive objects, so a display inside a hidden panel is found too. One
    // found here is returned as it stands, without touching its grids or text.
    if (auto* shown =
            parts.canvas->gameObject()->GetComponentInChildren<InventoryValueCalculator>(true))
        return shown;
    Transform* side = parts.canvas->backpackSideArea.get();
    Text* label = WidgetKit::Label("CarriedValue", side, {WidgetKit::kTopLeft, {0, 0}, {420, 56}},
                                   "", {UiTheme::label.size, UiTheme::accent, true});
    auto* carried = label->gameObject()->AddComponent<InventoryValueCalculator>();
    carried->totalValueText = label;
    carried->backpackGrids = {parts.weaponSlot, parts.chestRig, parts.pack};
    return carried;
}

void BuildOutcome(PlayerController& player, const PlayerCanvasParts& parts, Transform* screen) {
    GameObject* holder = GameObject::Create("ExpeditionOutcome", screen);
    auto* outcome = holder->AddComponent<PlayerUIManager>();
    outcome->playerObject_Incase = player.gameObject();
    // Maps where death takes everything the player carries.
    outcome->highRiskMapNames = GameContent::Destinations().HighRiskScenes();
    outcome->inventoryCalculator = CarriedValue(parts);
    outcome->hurtEffectCanvasGroup = BuildHurtFlash(screen);
    outcome->healthBarSlider = SliderOnHealthBar(*parts.canvas->healthBar);
    OutcomePanel death =
        BuildOutcomePanel("DeathPanel", screen, "<color=#E05040>撤离失败</color>",
                          "你倒在了迷宫里。同伴把你拖回了基地。", "DeathConfirmButton", "返回基地");
    outcome->deathPanel = death.root;
    outcome->deathPanelTimeText = death.time;
    outcome->deathPanelValueText = death.value;
    outcome->deathPanelConfirmButton = death.confirm;
    OutcomePanel settlement = BuildOutcomePanel("SettlementPanel", screen, "撤离成功",
                                                "背包里的东西可以在基地出售，或放进保险箱。",
                                                "SettlementConfirmButton", "返回基地");
    outcome->settlementPanel = settlement.root;
    outcome->settlementPanelTimeText = settlement.time;
    outcome->settlementPanelValueText = settlement.value;
    outcome->settlementPanelConfirmButton = settlement.confirm;
}

}  // namespace

// Meant for one call per canvas, since it adds its components without looking for earlier ones.
// The caller builds the pause menu afterwards, so that menu ends up above these panels.
void BuildRunInterface(PlayerController& player, const PlayerCanvasParts& parts) {
    PlayerCanvas& canvas = *parts.canvas;
    GameObject* root = canvas.gameObject();
    root->AddComponent<SceneUIEnforcer>();
    root->AddComponent<WhenInBaseShowCloseButton>();
    auto* registrar = root->AddComponent<PersistentUIRegistrar>();
    // The day counter's combat group only displays and never takes input, so it holds the
    // ammunition readout, not the fire and reload buttons (the pad hides those at home).
    registrar->combatUICanvasGroup = canvas.ammoText->gameObject()->AddComponent<CanvasGroup>();
    Transform* screen = canvas.backpackPanel->transform()->parent();
    BuildOutcome(player, parts, screen);
}

}  // namespace satchel
