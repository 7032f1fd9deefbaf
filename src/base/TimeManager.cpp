/*
 * Counts days and carries the game from one day to the next. TryAdvanceDay only checks the quest
 * and shows the summary; StartDayTransition makes the actual change, from hiding the interface to
 * loading the calendar scene. The object survives scene loads, so panels and groups are registered
 * with it from outside, and the scene-loaded event brings the interface back after the calendar.
 * The day number, starting money and tallies kept here feed the summary.
 */
#include "src/base/TimeManager.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "src/base/AdvanceDayCondition.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/DaySummaryUI.h"
#include "src/base/DayTransitionData.h"
#include "src/base/WarningPanelUI.h"
#include "src/game/PlayerStats.h"

namespace satchel {

namespace {

/// Lets a group take input again, or not.
void SetTakesInput(CanvasGroup& group, bool takesInput) {
    // Both flags go together: interactable governs the group's controls, blocksRaycasts whether it
    // catches pointer input or lets it through to what lies behind.
    group.interactable = takesInput;
    group.blocksRaycasts = takesInput;
}

}  // namespace

void TimeManager::Awake() {
    if (Instance && Instance.get() != this) {
        // A later copy removes itself and returns before it can replace Instance or be kept across
        // scenes.
        DestroyImmediate(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void TimeManager::OnEnable() {
    sceneLoadedSubscription_ = SceneManager::sceneLoaded().Subscribe(
        *this, [this](const Scene& scene) { OnSceneLoaded(scene); });
}

void TimeManager::OnDisable() {
    SceneManager::sceneLoaded().Unsubscribe(sceneLoadedSubscription_);
}

void TimeManager::Start() {
    // After a load, Initialize has already set the starting money, and the current amount must not
    // overwrite it.
    if (!isInitializedByLoad && PlayerStats::Instance) {
        moneyAtStartOfDay = PlayerStats::Instance->Money();
    }
}

void TimeManager::Warn(const std::string& message) const {
    if (warningPanel) warningPanel->ShowMessage(message);
}

void TimeManager::TryAdvanceDay() {
    DailyQuestManager* quests = DailyQuestManager::Instance.get();
    if (!quests) {
        // Without the quest rules nobody can tell whether the day's work is done.
        Log::Error("[TimeManager] 找不到 DailyQuestManager，无法判断能否休息。");
        return;
    }
    switch (quests->CheckAdvanceDayCondition()) {
        case AdvanceDayCondition::QuestNotCompleted:
            Warn("今天的任务还没有完成，无法休息。");
            return;
        case AdvanceDayCondition::QuestNotAccepted:
            Warn("你今天还没有接取任何任务，不能休息。");
            return;
        case AdvanceDayCondition::CanAdvance:
            // The day number stays as it is until StartDayTransition runs.
            if (daySummaryPanel) daySummaryPanel->ShowSummary(BuildSummaryText());
            return;
    }
}

std::string TimeManager::BuildSummaryText() const {
    const std::int32_t money = PlayerStats::Instance ? PlayerStats::Instance->Money() : 0;
    // Starting at 100, an end of 70 gives -30 and a red "-$30", while 150 gives a green "+$50". No
    // change counts as a gain and shows "+$0".
    const std::int32_t difference = money - moneyAtStartOfDay;
    const bool lost = difference < 0;
    return Format("第 {0} 天结束了。\n\n", currentDay) +
           "本日金钱变化: <color=" + (lost ? "red" : "green") + ">" +
           (lost ? Format("-${0}", std::abs(difference)) : Format("+${0}", difference)) +
           "</color>\n" + Format("本日贡献: {0}\n", contributionEarnedToday) +
           Format("本日体力消耗: {0}", staminaSpentToday);
}

void TimeManager::StartDayTransition() {
    Log::Info("<color=cyan>[TimeManager]</color> 开始日期跳转流程...");
    if (persistentUICanvasGroup) {
        UiTweens::Fade(persistentUICanvasGroup.get(), 0.0f, uiFadeDuration);
        // Input stops at once, without waiting for the fade to finish.
        SetTakesInput(*persistentUICanvasGroup, false);
        Log::Info("[TimeManager] 已隐藏常驻UI (CanvasGroup)。");
    } else {
        Log::Warning(
            "[TimeManager] 未找到 persistentUICanvasGroup，无法隐藏UI。请确保你的玩家UI上有 "
            "PersistentUIRegistrar 脚本。");
    }
    // Taken before the increment and the scene load: ending day 4 gives DayFrom 4 and DayTo 5, and
    // the active scene is still the one to return to.
    DayTransitionData::DayFrom = currentDay;
    DayTransitionData::SceneToReturnTo = SceneManager::GetActiveScene().name;
    currentDay += 1;
    DayTransitionData::DayTo = currentDay;
    Log::Info(
        Format("<color=cyan>[TimeManager]</color> 新的一天开始了，现在是第 {0} 天。", currentDay));
    if (PlayerStats* stats = PlayerStats::Instance.get()) {
        stats->AddStamina(StaminaPerNight);
        Log::Info("恢复3点体力值");
        stats->SetHealth(stats->maxHealth);
    }
    // The new day number, stamina and health are in place before the save is requested. A missing
    // listener is logged and the day still changes.
    if (!RequestSave()) Log::Error("[TimeManager] 找不到 SaveManager，新的一天没有存档。");
    contributionEarnedToday = 0;
    staminaSpentToday = 0;
    if (PlayerStats::Instance) moneyAtStartOfDay = PlayerStats::Instance->Money();
    // Raised after the tallies and starting money are reset, so listeners see the new day's
    // values.
    OnDayAdvanced.Raise();
    Log::Info(std::string("[TimeManager] 正在加载日期跳转场景: ") + DayPastSceneName);
    SceneManager::LoadScene(DayPastSceneName);
}

bool TimeManager::RequestSave() {
    // True means only that a listener was called, not that the save succeeded.
    if (OnSaveRequested.listenerCount() == 0) return false;
    OnSaveRequested.Raise();
    return true;
}

void TimeManager::Initialize(std::int32_t day, std::int32_t startingMoney) {
    currentDay = day;
    moneyAtStartOfDay = startingMoney;
    isInitializedByLoad = true;
    OnDayAdvanced.Raise();
    Log::Info(Format("[TimeManager] 已从存档加载: 天数={0}, 初始金钱={1}", day, startingMoney));
}

void TimeManager::OnSceneLoaded(const Scene& scene) {
    // The interface stays hidden through the calendar; the next scene to load brings it back.
    if (scene.name == DayPastSceneName) return;
    if (persistentUICanvasGroup) {
        UiTweens::Fade(persistentUICanvasGroup.get(), 1.0f, uiFadeDuration);
        SetTakesInput(*persistentUICanvasGroup, true);
        Log::Info("[TimeManager] 已返回主场景，重新激活UI (CanvasGroup)。");
    }
    UpdateCombatUIVisibility(scene.name);
}

void TimeManager::UpdateCombatUIVisibility(const std::string& sceneName) {
    if (!combatUICanvasGroup) return;
    const bool hidden = sceneName == baseSceneName || sceneName == DayPastSceneName;
    combatUICanvasGroup->alpha = hidden ? 0.0f : 1.0f;
    Log::Info("[TimeManager] 当前在 (" + sceneName + ")，" + (hidden ? "隐藏" : "显示") +
              "战斗UI。");
    // The combat group only displays; its buttons take input through their own groups.
    SetTakesInput(*combatUICanvasGroup, false);
}

void TimeManager::RegisterDaySummaryPanel(DaySummaryUI* panel) {
    daySummaryPanel = panel;
    Log::Info("<color=green>TimeManager 成功注册了 DaySummaryUI！</color>");
}

void TimeManager::RegisterWarningPanel(WarningPanelUI* panel) {
    warningPanel = panel;
    Log::Info("<color=green>TimeManager 成功注册了 WarningPanelUI！</color>");
}

void TimeManager::RegisterCombatUICanvasGroup(CanvasGroup* group) {
    combatUICanvasGroup = group;
    if (!group) return;
    Log::Info("<color=cyan>TimeManager 成功注册了 Combat UI CanvasGroup！</color>");
    // The scene may have loaded before the group was registered, so visibility is worked out now
    // instead of waiting for the next load.
    UpdateCombatUIVisibility(SceneManager::GetActiveScene().name);
}

void TimeManager::RegisterPersistentUICanvasGroup(CanvasGroup* group) {
    persistentUICanvasGroup = group;
    // A null group only clears the registration.
    if (!group) return;
    Log::Info("<color=green>TimeManager 成功注册了 Persistent UI CanvasGroup！</color>");
    // During the calendar the group is left as it is; OnSceneLoaded shows it once another scene
    // loads.
    if (SceneManager::GetActiveScene().name == DayPastSceneName) return;
    UiTweens::Fade(group, 1.0f, uiFadeDuration);
    SetTakesInput(*group, true);
    Log::Info("[TimeManager] 注册时发现不在跳转场景，立即显示UI。");
}

}  // namespace satchel
