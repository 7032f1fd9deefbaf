/*
 * Shows and hides the end-of-day summary and passes a press of its close button on to TimeManager,
 * which starts the day change.
 */
#include "src/base/DaySummaryUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/base/TimeManager.h"

namespace satchel {

void DaySummaryUI::Awake() {
    if (closeButton) closeButton->onClick.Subscribe(*this, [this] { OnClosePressed(); });
    ClosePanel();
}

void DaySummaryUI::ShowSummary(const std::string& message) {
    if (summaryText) summaryText->SetText(message);
    gameObject()->SetActive(true);
}

void DaySummaryUI::ClosePanel() {
    gameObject()->SetActive(false);
}

void DaySummaryUI::OnClosePressed() {
    // The panel is hidden first, so it closes even when no TimeManager is found.
    ClosePanel();
    Log::Info("按下日期通知关闭按钮");
    if (TimeManager* days = TimeManager::Instance.get()) {
        days->StartDayTransition();
    } else {
        Log::Error("找不到 TimeManager 实例！无法开始日期跳转。");
    }
}

}  // namespace satchel
