/*
 * Runs the departure panel from its opening to the scene change. ShowPanel stores the destination
 * and cost that OnDepartClicked uses later, so it must run before a departure. Departing charges
 * the stamina, records it, requests a save and then asks LevelLoader for the scene. Returning
 * plays the close animation instead, and ResetPanelState restores position, scale and alpha at the
 * next opening.
 */
#include "src/base/ExplorationConfirmPanel.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/TimeManager.h"
#include "src/base/WarningPanelUI.h"
#include "src/game/LevelLoader.h"
#include "src/game/PlayerStats.h"

namespace satchel {

void ExplorationConfirmPanel::Awake() {
    if (panelObject) {
        uiRect = panelObject->GetComponent<RectTransform>();
        // Read before any close animation has run; ResetPanelState goes back to this place at each
        // opening.
        if (uiRect) initialPos = uiRect->anchoredPosition();
    }
    if (departButton) departButton->onClick.Subscribe(*this, [this] { OnDepartClicked(); });
    if (returnButton) returnButton->onClick.Subscribe(*this, [this] { OnReturnClicked(); });
    if (panelObject) panelObject->SetActive(false);
}

void ExplorationConfirmPanel::ShowPanel(const std::string& description, std::int32_t staminaCost,
                                        const std::string& sceneName, const std::string& risk) {
    if (descriptionText) descriptionText->SetText(description);
    if (costText) costText->SetText(Format("体力消耗: {0}", staminaCost));
    if (riskText) {
        riskText->SetText(risk);
        riskText->gameObject()->SetActive(!risk.empty());
    }
    currentSceneToLoad = sceneName;
    currentStaminaCost = staminaCost;
    ResetPanelState();
    if (panelObject) panelObject->SetActive(true);
}

void ExplorationConfirmPanel::ResetPanelState() {
    if (returnButton) returnButton->interactable = true;
    if (!uiRect) return;
    // A tween still running from an earlier close would overwrite the values set below.
    Tweens::Kill(uiRect.get());
    uiRect->SetAnchoredPosition(initialPos);
    uiRect->SetLocalScale({1, 1, 1});
    if (auto* group = panelObject->GetComponent<CanvasGroup>()) group->alpha = 1.0f;
}

void ExplorationConfirmPanel::OnDepartClicked() {
    PlayerStats* stats = PlayerStats::Instance.get();
    // A free destination is open even to a player whose stamina has gone below zero.
    const bool affordable =
        stats && (currentStaminaCost <= 0 || stats->HasEnoughStamina(currentStaminaCost));
    // True only when a PlayerStats instance exists, so the branch can use stats directly. A
    // missing instance gets the same warning as too little stamina.
    if (affordable) {
        // Charged before RequestSave, so that the cost is already taken when the save is asked
        // for.
        stats->DeductStamina(currentStaminaCost);
        if (TimeManager* days = TimeManager::Instance.get()) {
            days->RecordStaminaSpent(currentStaminaCost);
            days->RequestSave();
        }
        Log::Info("<color=orange>出发！前往场景: " + currentSceneToLoad + "</color>");
        if (LevelLoader* loader = LevelLoader::Instance.get()) {
            loader->LoadScene(currentSceneToLoad);
        } else {
            Log::Error("[ExplorationConfirmPanel] 找不到 LevelLoader，无法出发。");
        }
    } else if (warningPanel) {
        warningPanel->ShowMessage("体力不足，无法出发！");
    } else {
        Log::Error("警告面板 (WarningPanel) 未设置！");
    }
    if (panelObject) panelObject->SetActive(false);
}

void ExplorationConfirmPanel::OnReturnClicked() {
    // Blocks a second press during the animation; ResetPanelState enables the button again.
    if (returnButton) returnButton->interactable = false;
    // The callback holds its own reference to the panel and does not reach back into this
    // component.
    PlayCloseAnimation([panel = panelObject] {
        if (panel) panel->SetActive(false);
    });
}

void ExplorationConfirmPanel::PlayCloseAnimation(std::function<void()> onComplete) {
    closeAnimation.Play(uiRect.get(), std::move(onComplete));
}

}  // namespace satchel
