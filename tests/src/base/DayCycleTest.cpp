/*
 * Takes a day from its quest through the summary to the change of day and the calendar scene, and
 * checks the panels and interface groups involved. A test prepares the shared stats, quests and
 * day state, calls a method or presses a button, and steps the runner where a scene load or an
 * animation needs frames. A day ends in two stages: TryAdvanceDay opens either a warning or the
 * summary, and pressing the summary's close button then changes the day, saves and leads to the
 * calendar.
 */
#include <ostream>

#include "engine/io/Json.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "src/base/DayTransitionData.h"
#include "src/base/PanelCloseAnimation.h"
#include "tests/src/base/BaseFixture.h"

namespace satchel {
namespace {

using DayCycleTest = BaseFixture;

/// A group on the persistent interface, which outlives scene loads.
CanvasGroup* PersistentGroup(const char* name) {
    GameObject* object = GameObject::Create(name);
    DontDestroyOnLoad(object);
    return object->AddComponent<CanvasGroup>();
}

TEST_F(DayCycleTest, SleepIsRefusedUntilTodaysQuestIsAcceptedAndDone) {
    days->TryAdvanceDay();
    EXPECT_EQ(WarningText(), "你今天还没有接取任何任务，不能休息。");
    EXPECT_TRUE(Log::Contains("你今天还没有接取任何任务，不能休息。"));

    // Accepting is not enough. The second refusal has its own text, opens no summary and leaves
    // the day at 1.
    quests->AcceptQuest(quests->todaysOfferedQuests[0]);
    days->TryAdvanceDay();
    EXPECT_EQ(WarningText(), "今天的任务还没有完成，无法休息。");
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_EQ(days->CurrentDay(), 1);
}

struct SummaryCase {
    const char* name;
    int moneyChange;
    const char* moneyLine;
};
// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the raw bytes.
void PrintTo(const SummaryCase& c, std::ostream* out) {
    *out << c.name;
}

class DaySummaryTextTest : public BaseFixture, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(DaySummaryTextTest, TheSummaryShowsTheDaysMoneyContributionAndStamina) {
    days->currentDay = 3;
    days->moneyAtStartOfDay = 2000;
    // The money line is the present money less moneyAtStartOfDay. For the loss that is 1850 - 2000
    // = -150, with the minus sign before the dollar sign; no change counts as a gain and shows +$0
    // in green.
    stats->Initialize(2000 + GetParam().moneyChange, 0, 5, 60);
    days->RecordContributionForToday(40);
    days->RecordStaminaSpent(2);
    EXPECT_EQ(days->BuildSummaryText(), std::string("第 3 天结束了。\n\n本日金钱变化: ") +
                                            GetParam().moneyLine +
                                            "\n本日贡献: 40\n本日体力消耗: 2");
}

INSTANTIATE_TEST_SUITE_P(Cases, DaySummaryTextTest,
                         ::testing::Values(SummaryCase{"Gain", 350, "<color=green>+$350</color>"},
                                           SummaryCase{"Unchanged", 0, "<color=green>+$0</color>"},
                                           SummaryCase{"Loss", -150, "<color=red>-$150</color>"}),
                         [](const ::testing::TestParamInfo<SummaryCase>& info) {
                             // GoogleTest needs these names to be unique and free of spaces.
                             return std::string(info.param.name);
                         });

TEST_F(DayCycleTest, ClosingTheSummaryChangesTheDayInOrderAndPlaysTheCalendar) {
    // Without damage first, the full-health check below would pass even if the day change healed
    // nothing.
    stats->TakeDamage(25);
    std::vector<std::string> seen;
    // Captures the state at the moment the event fires. The one entry expected below has stamina 8
    // and a tally of 0, so subscribers must run after the refill and the reset, and only once.
    days->OnDayAdvanced.Subscribe(*days, [&] {
        seen.push_back("advanced stamina=" + std::to_string(stats->Stamina()) +
                       " tallies=" + std::to_string(days->staminaSpentToday));
    });
    quests->AcceptQuest(quests->todaysOfferedQuests[0]);
    // Granting the rewards directly stands for finishing the quest, which lets TryAdvanceDay reach
    // the summary.
    quests->GrantRewards(*quests->currentAcceptedQuest);
    days->RecordStaminaSpent(2);
    days->TryAdvanceDay();
    ASSERT_TRUE(summary->gameObject()->activeSelf());

    summary->closeButton->Press();
    EXPECT_EQ(days->CurrentDay(), 2);
    EXPECT_EQ(stats->Stamina(), 8);
    EXPECT_EQ(stats->CurrentHealth(), stats->MaxHealth());
    EXPECT_EQ(seen, std::vector<std::string>{"advanced stamina=8 tallies=0"});
    EXPECT_FALSE(quests->hasAcceptedQuestToday);
    // Reading the file back shows that the save is written after the day and the stamina have
    // changed, not before.
    Result<nlohmann::ordered_json> saved = Json::ReadFile(saves->GetSaveFilePath());
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Value()["currentDay"], 2);
    EXPECT_EQ(saved.Value()["stamina"], 8);
    EXPECT_EQ(DayTransitionData::DayFrom, 1);
    EXPECT_EQ(DayTransitionData::DayTo, 2);
    EXPECT_EQ(DayTransitionData::SceneToReturnTo, "BaseHomeAndWorldMap");

    runner.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "DayPastScene");
}

TEST_F(DayCycleTest, TheNextSummaryCountsMoneyFromTheDayChange) {
    // This money belongs to the old day. StartDayTransition must take a new baseline, or the next
    // summary would show +$520 instead of +$20.
    stats->AddMoney(500);
    days->StartDayTransition();
    stats->AddMoney(20);
    EXPECT_NE(days->BuildSummaryText().find("<color=green>+$20</color>"), std::string::npos);
}

TEST_F(DayCycleTest, TheCombatGroupShowsOnlyOnMapsAndNeverTakesInput) {
    auto* combat = PersistentGroup("Combat");
    days->RegisterCombatUICanvasGroup(combat);
    for (const char* scene : {"BaseHomeAndWorldMap", "DayPastScene", "MapA"}) {
        SceneManager::LoadScene(scene);
        runner.Step();
        EXPECT_EQ(combat->alpha, std::string(scene) == "MapA" ? 1.0f : 0.0f) << scene;
        EXPECT_FALSE(combat->interactable) << scene;
        EXPECT_FALSE(combat->blocksRaycasts) << scene;
    }
}

TEST_F(DayCycleTest, APersistentGroupFadesInWhenRegisteredOutsideTheCalendar) {
    auto* during = PersistentGroup("During");
    during->alpha = 0.0f;
    SceneManager::LoadScene("DayPastScene");
    runner.Step();
    days->RegisterPersistentUICanvasGroup(during);
    // Half a second is long enough for the second group below to fade in fully, so an alpha still
    // at 0 here means that no fade was started.
    runner.RunFor(0.5f);
    EXPECT_EQ(during->alpha, 0.0f);

    auto* after = PersistentGroup("After");
    after->alpha = 0.0f;
    SceneManager::LoadScene("MapA");
    runner.Step();
    days->RegisterPersistentUICanvasGroup(after);
    runner.RunFor(0.5f);
    EXPECT_EQ(after->alpha, 1.0f);
    EXPECT_TRUE(after->interactable);
}

TEST_F(DayCycleTest, AWarningPanelClosedAndShownAgainIsBackInPlaceWithLiveButtons) {
    RectTransform* rect = warning->targetPanel.get();
    warning->ShowMessage("一天只能接受一次任务。");
    warning->closeButton->Press();
    EXPECT_FALSE(warning->closeButton->interactable);
    // The press disables the button at once, but the panel goes inactive only when its animation
    // ends, and it is left away from its initial position.
    runner.RunFor(0.6f);
    EXPECT_FALSE(warning->gameObject()->activeSelf());
    EXPECT_NE(rect->anchoredPosition().x, warning->initialPosition.x);

    // Showing the panel again has to undo what the close left behind: position, scale and disabled
    // buttons.
    warning->ShowMessage("再来一次");
    runner.Step();
    EXPECT_EQ(rect->anchoredPosition().x, warning->initialPosition.x);
    EXPECT_EQ(rect->localScale().x, 1.0f);
    EXPECT_TRUE(warning->closeButton->interactable);
    EXPECT_TRUE(warning->saveOnlyButton->interactable);
}

TEST_F(DayCycleTest, TheSaveOnlyButtonSavesWithoutEndingTheDay) {
    warning->ShowMessage("x");
    warning->saveOnlyButton->Press();
    EXPECT_TRUE(std::filesystem::exists(saves->GetSaveFilePath()));
    EXPECT_EQ(WarningText(), "\n\n<color=green><b>(游戏已保存!)</b></color>");
    EXPECT_FALSE(warning->saveOnlyButton->interactable);
    EXPECT_EQ(days->CurrentDay(), 1);
}

TEST_F(DayCycleTest, ACloseWithoutAnimationFinishesAtOnce) {
    PanelCloseAnimation none{PanelCloseAnimationType::None};
    bool done = false;
    // No frame is stepped, so the callback has to run inside Play itself.
    none.Play(warning->targetPanel.get(), [&] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace satchel
