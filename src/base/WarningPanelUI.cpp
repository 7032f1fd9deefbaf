/*
 * Drives a message panel that waits deactivated until ShowMessage sets its text and activates it.
 * Activation runs OnEnable, which puts back opacity, scale and the position stored once in Awake.
 * Closing goes through PlayCloseAnimation, whose callback deactivates the object, and saving
 * reports its outcome in the same text field.
 */
#include "src/base/WarningPanelUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/TimeManager.h"

namespace satchel {

void WarningPanelUI::Awake() {
    if (!targetPanel) targetPanel = gameObject()->GetComponent<RectTransform>();
    if (targetPanel) initialPosition = targetPanel->anchoredPosition();
    if (closeButton) closeButton->onClick.Subscribe(*this, [this] { OnCloseClicked(); });
    if (saveOnlyButton) saveOnlyButton->onClick.Subscribe(*this, [this] { OnSaveOnlyPressed(); });
    gameObject()->SetActive(false);
}

void WarningPanelUI::OnEnable() {
    SetButtonsInteractable(true);
    if (!targetPanel) return;
    if (auto* group = targetPanel->gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1.0f;
    targetPanel->SetLocalScale({1, 1, 1});
    targetPanel->SetAnchoredPosition(initialPosition);
}

void WarningPanelUI::ShowMessage(const std::string& message) {
    Log::Info("[WarningPanel] " + message);
    if (warningMessageText) warningMessageText->SetText(message);
    gameObject()->SetActive(true);
}

void WarningPanelUI::SetButtonsInteractable(bool state) {
    if (closeButton) closeButton->interactable = state;
    if (saveOnlyButton) saveOnlyButton->interactable = state;
}

void WarningPanelUI::OnCloseClicked() {
    // Turned off before the animation starts, so a second click can't start it again; the next
    // OnEnable turns the buttons back on.
    SetButtonsInteractable(false);
    // The callback captures a Ref to the object, not this, and tests it, as the panel may be gone
    // when the animation ends.
    PlayCloseAnimation([panel = Ref<GameObject>(gameObject())] {
        if (panel) panel->SetActive(false);
    });
}

void WarningPanelUI::PlayCloseAnimation(std::function<void()> onAnimComplete) {
    closeAnimation.Play(targetPanel.get(), std::move(onAnimComplete));
}

void WarningPanelUI::OnSaveOnlyPressed() {
    TimeManager* days = TimeManager::Instance.get();
    if (!days || !days->RequestSave()) {
        Log::Error("SaveManager.Instance 为空，无法保存游戏！");
        if (warningMessageText) {
            warningMessageText->SetText("\n\n<color=red><b>(存档失败! 请检查控制台)</b></color>");
        }
        // The save button stays enabled here, so the player can try again; after a successful save
        // it is off until the panel is next enabled.
        return;
    }
    if (warningMessageText) {
        warningMessageText->SetText("\n\n<color=green><b>(游戏已保存!)</b></color>");
    }
    if (saveOnlyButton) saveOnlyButton->interactable = false;
}

}  // namespace satchel
