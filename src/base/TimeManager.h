#pragma once
// The day counter and the passage from one day to the next.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

class CanvasGroup;
class DaySummaryUI;
class WarningPanelUI;
struct Scene;

/// Counts the run's days and ends a day when the player sleeps with today's quest done: a
/// summary, then +3 stamina, full health, a save, `OnDayAdvanced` and the calendar scene. Keeps
/// the day's tallies for the summary and fades the persistent interface around the calendar.
class TimeManager : public Component {
public:
    /// The calendar scene played between two days.
    static constexpr const char* DayPastSceneName = "DayPastScene";
    /// Stamina a night's sleep gives back.
    static constexpr std::int32_t StaminaPerNight = 3;

    /// The live instance (the first one that woke), empty when none exists.
    static inline Ref<TimeManager> Instance;

    /// Raised after each day change and after a save was loaded.
    Event<> OnDayAdvanced;
    /// Raised when the calendar wants the game saved now; the save manager listens.
    Event<> OnSaveRequested;
    /// The day number, from 1.
    std::int32_t currentDay = 1;
    /// The player's money when the day began.
    std::int32_t moneyAtStartOfDay = 0;
    /// Contribution points earned today.
    std::int32_t contributionEarnedToday = 0;
    /// Stamina spent today.
    std::int32_t staminaSpentToday = 0;
    /// Set when the counter came from a save.
    bool isInitializedByLoad = false;
    /// Panels registered by the home base.
    Ref<DaySummaryUI> daySummaryPanel;
    Ref<WarningPanelUI> warningPanel;
    /// The player interface that lives across scenes, and its combat part.
    Ref<CanvasGroup> persistentUICanvasGroup;
    Ref<CanvasGroup> combatUICanvasGroup;
    /// The home base scene.
    std::string baseSceneName = "BaseHomeAndWorldMap";
    /// Seconds of the persistent interface's fades.
    float uiFadeDuration = 0.3f;

    /// The day number.
    std::int32_t CurrentDay() const { return currentDay; }
    /// The sleep button: ends the day when today's quest is done, else says why not.
    void TryAdvanceDay();
    /// The day change itself.
    void StartDayTransition();
    /// Takes the day and the day's starting money from a loaded save.
    void Initialize(std::int32_t day, std::int32_t startingMoney);
    /// Adds to the day's tallies.
    void RecordStaminaSpent(std::int32_t amount) { staminaSpentToday += amount; }
    void RecordContributionForToday(std::int32_t amount) { contributionEarnedToday += amount; }
    /// Registrations by the home base scene and the persistent interface.
    void RegisterDaySummaryPanel(DaySummaryUI* panel);
    void RegisterWarningPanel(WarningPanelUI* panel);
    void RegisterPersistentUICanvasGroup(CanvasGroup* group);
    void RegisterCombatUICanvasGroup(CanvasGroup* group);
    /// The combat controls show on maps and hide at home and during the calendar.
    void UpdateCombatUIVisibility(const std::string& sceneName);
    /// Asks for a save now; false when nothing listens to save requests.
    bool RequestSave();
    /// The summary text of the day so far.
    std::string BuildSummaryText() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnSceneLoaded(const Scene& scene);
    void ShowPersistentInterface();
    void Warn(const std::string& message) const;

    Subscription sceneLoadedSubscription_;
};

}  // namespace satchel
