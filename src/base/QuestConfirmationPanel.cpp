/*
 * Runs the confirm-or-cancel cycle of the quest panel. Show fills the texts, stores the callback
 * and activates the object. Either button then locks both, plays the close animation and
 * deactivates the object when it ends. OnEnable undoes what that animation did, so the panel can
 * be shown again.
 */
#include "src/base/QuestConfirmationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/QuestData.h"

namespace satchel {

void QuestConfirmationPanel::Awake() {
    if (!targetPanel) targetPanel = gameObject()->GetComponent<RectTransform>();
    // Recorded before a close animation can move the panel; OnEnable puts it back here.
    if (targetPanel) initialPosition = targetPanel->anchoredPosition();
    if (confirmButton) confirmButton->onClick.Subscribe(*this, [this] { OnConfirmClicked(); });
    if (cancelButton) cancelButton->onClick.Subscribe(*this, [this] { OnCancelClicked(); });
}

void QuestConfirmationPanel::OnEnable() {
    SetButtonsInteractable(true);
    if (!targetPanel) return;
    // A fade leaves alpha at 0, a scale leaves size 0 and a slide leaves the position shifted, so
    // all three are restored whichever animation ran.
    if (auto* group = targetPanel->gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1.0f;
    targetPanel->SetLocalScale({1, 1, 1});
    targetPanel->SetAnchoredPosition(initialPosition);
}

void QuestConfirmationPanel::Show(const std::shared_ptr<const QuestData>& quest,
                                  std::function<void()> onConfirm) {
    if (!quest) return;
    if (questNameText) questNameText->SetText(quest->questName);
    if (questDescriptionText) questDescriptionText->SetText(quest->description);
    onConfirmAction = std::move(onConfirm);
    gameObject()->SetActive(true);
}

void QuestConfirmationPanel::SetButtonsInteractable(bool state) {
    if (confirmButton) confirmButton->interactable = state;
    if (cancelButton) cancelButton->interactable = state;
}

void QuestConfirmationPanel::OnConfirmClicked() {
    // Locked until the next OnEnable, so a second click during the animation cannot run the
    // acceptance twice.
    SetButtonsInteractable(false);
    PlayCloseAnimation([this] {
        if (onConfirmAction) onConfirmAction();
        ClosePanel();
    });
}

void QuestConfirmationPanel::OnCancelClicked() {
    SetButtonsInteractable(false);
    PlayCloseAnimation([this] { ClosePanel(); });
}

void QuestConfirmationPanel::ClosePanel() {
    gameObject()->SetActive(false);
}

void QuestConfirmationPanel::PlayCloseAnimation(std::function<void()> onAnimComplete) {
    closeAnimation.Play(targetPanel.get(), std::move(onAnimComplete));
}

}  // namespace satchel
