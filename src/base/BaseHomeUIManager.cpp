/*
 * Passes the home base's button clicks on to the DailyQuestManager and TimeManager instances,
 * which are looked up at the moment of use. Awake records where the quest panel rests, and opening
 * restores that pose before the quest manager shows the panel. Closing plays the animation first
 * and hides the panel only in its callback.
 */
#include "src/base/BaseHomeUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/TimeManager.h"

namespace satchel {

void BaseHomeUIManager::Awake() {
    // A panel that slid away must come back where it rests.
    if (questPanelRect) restingPosition_ = questPanelRect->anchoredPosition();
}

void BaseHomeUIManager::ResetPanelState() {
    if (!questPanelRect) return;
    // Running tweens are stopped before the values are set, or they would write over them.
    Tweens::Kill(questPanelRect.get());
    questPanelRect->SetLocalScale({1, 1, 1});
    questPanelRect->SetAnchoredPosition(restingPosition_);
    if (auto* group = questPanelRect->gameObject()->GetComponent<CanvasGroup>()) {
        Tweens::Kill(group);
        group->alpha = 1.0f;
    }
}

void BaseHomeUIManager::OnClick_OpenQuestPanel() {
    DailyQuestManager* quests = DailyQuestManager::Instance.get();
    if (!quests) {
        Log::Error("无法打开任务面板，因为 DailyQuestManager.Instance 为空！");
        return;
    }
    ResetPanelState();
    quests->OpenQuestPanel();
}

void BaseHomeUIManager::OnClick_CloseQuestPanel() {
    if (closeButton) closeButton->interactable = false;
    // The button stays disabled until this callback, so a second click can't start the animation
    // again. Button and manager are both tested here, as either may be gone by then.
    closeAnimation.Play(questPanelRect.get(), [button = closeButton] {
        if (DailyQuestManager* quests = DailyQuestManager::Instance.get()) {
            quests->CloseQuestPanel();
        } else {
            Log::Error("无法关闭任务面板，因为 DailyQuestManager.Instance 为空！");
        }
        if (button) button->interactable = true;
    });
}

void BaseHomeUIManager::OnClick_SleepAndAdvanceDay() {
    if (TimeManager* days = TimeManager::Instance.get()) {
        days->TryAdvanceDay();
    } else {
        Log::Error("无法睡觉，因为 TimeManager.Instance 为空！");
    }
}

}  // namespace satchel
