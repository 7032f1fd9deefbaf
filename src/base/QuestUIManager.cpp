/*
 * Passes the scene's panels to the quest manager and the day counter, each on its own, so a
 * missing one is logged without holding up the other.
 */
#include "src/base/QuestUIManager.h"

#include "engine/core/Log.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/TimeManager.h"

namespace satchel {

void QuestUIManager::Start() {
    if (DailyQuestManager* quests = DailyQuestManager::Instance.get()) {
        quests->RegisterUIComponents(questPanel.get(), questUIParent.get(), warningPanel.get(),
                                     confirmationPanel.get());
    } else {
        Log::Error("场景中找不到 DailyQuestManager 实例！");
    }
    if (TimeManager* days = TimeManager::Instance.get()) {
        // The same warning panel goes to both managers.
        days->RegisterWarningPanel(warningPanel.get());
        days->RegisterDaySummaryPanel(daySummaryPanel.get());
    } else {
        Log::Error("场景中找不到 TimeManager 实例！");
    }
}

}  // namespace satchel
