/*
 * Plays whole stretches of the game and checks what the player sees, what is carried and what
 * lands in the data folder. Nearly every test goes through the tutorial to the home base first,
 * then departs, sleeps, trades in a quest or opens the safe box. Many take a Carried list before
 * an event and compare it afterwards, so the list has to be taken before the event under test.
 * Where timing matters the tests wait with RunUntil instead of ArriveIn, because ArriveIn lets
 * extra time pass after the load. The layout helpers near the end measure drawn rectangles for the
 * screen size test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedUi.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/DayPastSceneController.h"
#include "src/base/TimeManager.h"
#include "src/content/GameContent.h"
#include "src/game/PlayerStats.h"
#include "src/game/SceneTrigger.h"
#include "src/game/SceneUIEnforcer.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemDatabase.h"
#include "src/inventory/ItemGrid.h"
#include "src/player/PlayerController.h"
#include "tests/engine/io/TemporaryFolder.h"
#include "tests/scenes/RunFlowFixture.h"

namespace satchel {
namespace {

namespace fs = std::filesystem;

TEST_F(RunFlowTest, ANewGameStartsInTheTutorialWhoseExtractionArrivesHomeOnDayOne) {
    // The data folder is new, so there is no saved game to continue yet.
    EXPECT_FALSE(GameObject::Find("ContinueButton")->GetComponent<Button>()->interactable);
    StartNewGame();
    EXPECT_TRUE(Log::ContainsAny("[新手教学]"));
    EXPECT_EQ(TimeManager::Instance->CurrentDay(), 1);
    EXPECT_TRUE(Shown("Down_PackageCanvasMenu"));
    // At home the backpack stays open: there are no movement buttons, and no button to close it.
    // The departure test below expects the reverse on an expedition.
    EXPECT_FALSE(Shown("Down_MoveButtonInterface"));
    EXPECT_FALSE(Shown("ClosePackage"));
    EXPECT_TRUE(Shown("SleepButton"));
    EXPECT_FALSE(Carried().empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(RunFlowTest, DepartureShowsTheLoadingPanelForItsMinimumTimeAndSavesTheRealGrids) {
    StartNewGame();
    const std::vector<std::string> packed = Carried();
    DepartTo("Expedition01Destination");
    // Read after DepartTo, whose last click has already run a frame with the button released.
    const float departed = Time::unscaledTime;
    EXPECT_TRUE(Shown("LoadingPanel"));
    // ArriveIn would add its settling time to the measured interval and could hide a panel that
    // left too early.
    ASSERT_TRUE(runner.RunUntil([] { return Scene() == "Expedition01"; }, 5.0f));
    // The panel may have opened during the frame that ended before the clock was read, so one
    // frame is allowed off the 1.5 seconds. With frames of 0.02 s the limit would be 1.48 s.
    EXPECT_GE(Time::unscaledTime - departed, 1.5f - runner.frameSeconds());
    runner.RunFor(2 * SceneUIEnforcer::UpdateDelay);
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_FALSE(Shown("Down_PackageCanvasMenu"));
    EXPECT_TRUE(Shown("Down_MoveButtonInterface"));
    EXPECT_EQ(PlayerStats::Instance->Stamina(), 3);

    nlohmann::json save = SaveFile();
    // The save holds 2 while on this expedition; the tests below find 1 once the player counts as
    // home again.
    EXPECT_EQ(save["currentLocationId"], 2);
    std::vector<std::string> names;
    for (const auto& grid : save["inventoryGridsData"]) names.push_back(grid["gridName"]);
    // The weapon slot leads here as it does in Carried, and the comparison also fixes the order of
    // the grids.
    EXPECT_EQ(names, (std::vector<std::string>{"WeaponSlotGrid", "BackpackGrid", "ChestRigGrid"}));
    EXPECT_EQ(Carried(), packed);
}

TEST_F(RunFlowTest, QuittingDuringAnExpeditionIsRecordedAndContinueRestoresTheBackpack) {
    StartNewGame();
    DepartTo("Expedition01Destination");
    ASSERT_TRUE(ArriveIn("Expedition01"));
    const std::vector<std::string> packed = Carried();

    Launch();  // the program is stopped mid-expedition and started again
    ASSERT_TRUE(fs::exists(folder.Path() / "unsafe-save.json"));
    // Nothing has been clicked since the restart, so starting the program is enough to turn the
    // recorded 2 back into 1.
    EXPECT_EQ(SaveFile()["currentLocationId"], 1);
    ASSERT_TRUE(GameObject::Find("ContinueButton")->GetComponent<Button>()->interactable);
    Click("ContinueButton");
    ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap"));
    EXPECT_EQ(Carried(), packed);
    // The same value as on arrival in the expedition: quitting does not give back the stamina
    // spent on departure.
    EXPECT_EQ(PlayerStats::Instance->Stamina(), 3);
}

// No departure happens here, so the loadout must already have been saved by the time the player is
// home.
TEST_F(RunFlowTest, AQuitRightAfterANewGameContinuesWithTheStartingLoadout) {
    StartNewGame();
    const std::vector<std::string> packed = Carried();
    Launch();
    Click("ContinueButton");
    ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap"));
    EXPECT_EQ(Carried(), packed);
}

TEST_F(RunFlowTest, ADamagedSaveFallsBackToThePreviousCopy) {
    StartNewGame();
    DepartTo("Expedition01Destination");
    ASSERT_TRUE(ArriveIn("Expedition01"));
    // Nothing is moved after the departure, so the older copy should hold exactly this list.
    const std::vector<std::string> packed = Carried();
    // The newest save is broken (the copies before it, from the departure, are whole).
    std::ofstream(folder.Path() / "game-save.json") << "{\"lastSaveTimeStr\": \"2026";

    Launch();
    Click("ContinueButton");
    ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap"));
    // The damage is reported as a warning naming the file, and the broken text is kept under
    // another name instead of being lost.
    EXPECT_TRUE(LoggedAs(LogLevel::Warning, "game-save.json"));
    EXPECT_TRUE(fs::exists(folder.Path() / "game-save.json.unreadable"));
    EXPECT_EQ(Carried(), packed);
}

TEST_F(RunFlowTest, ExtractionShowsTheSettlementPanelAndReturnsHome) {
    StartNewGame();
    DepartTo("Expedition01Destination");
    ASSERT_TRUE(ArriveIn("Expedition01"));
    // Without a wound the health check at the end would pass even if coming home healed nothing.
    PlayerStats::Instance->TakeDamage(10);
    Extract();
    ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap"));
    EXPECT_FALSE(Shown("SettlementPanel"));
    EXPECT_EQ(PlayerStats::Instance->CurrentHealth(), PlayerStats::Instance->MaxHealth());
    EXPECT_EQ(SaveFile()["currentLocationId"], 1);
}

TEST_F(RunFlowTest, DeathShowsTheDeathPanelAndReturnsHomeWithTheBackpackOfAnOrdinaryMap) {
    StartNewGame();
    DepartTo("Expedition01Destination");
    ASSERT_TRUE(ArriveIn("Expedition01"));
    const std::vector<std::string> packed = Carried();
    // Damage equal to the maximum is fatal whatever health is left.
    PlayerStats::Instance->TakeDamage(PlayerStats::Instance->MaxHealth());
    runner.Step();
    ASSERT_TRUE(Shown("DeathPanel"));
    Click("DeathConfirmButton");
    ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap"));
    EXPECT_EQ(Carried(), packed);
    EXPECT_EQ(PlayerStats::Instance->CurrentHealth(), PlayerStats::Instance->MaxHealth());
}

TEST_F(RunFlowTest, AQuestBoughtOutLetsThePlayerSleepAndTheCalendarMovesToTheNextDay) {
    StartNewGame();
    Click("SleepButton");
    // No quest has been dealt with today, so sleeping is refused with a warning.
    EXPECT_TRUE(Shown("WarningPanel"));
    Click("WarningCloseButton");
    // Time passes after a panel is closed before the next button is clicked; the same wait follows
    // the other closings.
    runner.RunFor(0.6f);
    Click("QuestButton");
    Click("AcceptQuestButton");
    Click("ConfirmQuestButton");
    runner.RunFor(0.6f);
    ASSERT_TRUE(DailyQuestManager::Instance->hasAcceptedQuestToday);
    // Adding the exact price makes the buyout affordable whatever the balance was.
    PlayerStats::Instance->AddMoney(DailyQuestManager::Instance->currentAcceptedQuest->buyoutCost);
    Click("BuyoutQuestButton");
    Click("QuestCloseButton");
    runner.RunFor(0.6f);
    Click("SleepButton");
    ASSERT_TRUE(Shown("DaySummaryPanel"));
    Click("SummaryCloseButton");
    // The calendar's phases are timed from here, so ArriveIn's extra wait would put the check
    // below off its mark.
    ASSERT_TRUE(runner.RunUntil([] { return Scene() == "DayPastScene"; }, 2.0f));
    auto* calendar = FindObjectOfType<DayPastSceneController>();
    ASSERT_TRUE(calendar);
    // Held on day 1, glided, held on day 2: the marker ends on the new day's cell.
    runner.RunFor(calendar->lookDuration + calendar->moveDuration + 0.1f);
    EXPECT_LT(Vec3::Distance(calendar->dayMarker->transform()->position(),
                             calendar->GetDayPose(2).position),
              0.01f);
    ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap"));
    EXPECT_EQ(TimeManager::Instance->CurrentDay(), 2);
    EXPECT_EQ(SaveFile()["currentDay"], 2);
    EXPECT_FALSE(Shown("FinalSettlementPanel"));
}

TEST_F(RunFlowTest, HandingAQuestInTakesItsItemsFromTheBackpackAndPays) {
    StartNewGame();
    DailyQuestManager& quests = *DailyQuestManager::Instance;
    // The starting loadout carries the two ammunition boxes this quest asks for.
    auto wanted =
        std::find_if(quests.easyQuestPool.begin(), quests.easyQuestPool.end(),
                     [](const auto& quest) { return quest->questName == "巡逻队的弹药"; });
    ASSERT_NE(wanted, quests.easyQuestPool.end());
    // Accepted straight from the pool, so the test does not depend on which quests today's offer
    // contains.
    quests.AcceptQuest(*wanted);
    // Read after accepting and before handing in, so that only the reward can make the difference.
    const int money = PlayerStats::Instance->Money();
    // Carried lists an item once however many cells it covers, so this counts boxes and not cells.
    auto boxes = [] {
        const std::vector<std::string> carried = Carried();
        return std::count_if(carried.begin(), carried.end(), [](const std::string& item) {
            return item.find("9mm弹药盒") != std::string::npos;
        });
    };
    ASSERT_EQ(boxes(), 2);
    Click("QuestButton");
    runner.RunFor(0.1f);  // the cards are laid out
    Click("SubmitQuestButton");
    runner.Step(2);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(PlayerStats::Instance->Money(), money + (*wanted)->moneyReward);
    EXPECT_EQ(quests.CheckAdvanceDayCondition(), AdvanceDayCondition::CanAdvance);
}

TEST_F(RunFlowTest, SleepingThroughDay29OpensTheSettlementOnDay30) {
    StartNewGame();
    // The day is set directly and the quest settled by calls instead of clicks, since only the
    // night from 29 to 30 matters here.
    TimeManager::Instance->currentDay = 29;
    DailyQuestManager& quests = *DailyQuestManager::Instance;
    quests.AcceptQuest(quests.todaysOfferedQuests.front());
    PlayerStats::Instance->AddMoney(quests.todaysOfferedQuests.front()->buyoutCost);
    quests.CompleteQuestWithBuyout(quests.todaysOfferedQuests.front());
    Click("SleepButton");
    Click("SummaryCloseButton");
    ASSERT_TRUE(runner.RunUntil([] { return Scene() == "DayPastScene"; }, 2.0f));
    ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap", 5.0f));
    // The calendar has no cell for day 30. The message says so, and the journey home still has to
    // go on to the final settlement.
    EXPECT_TRUE(Log::ContainsAny("Day 30 已超出二月最后一天 (29)"));
    ASSERT_TRUE(Shown("FinalSettlementPanel"));
    EXPECT_NE(GameObject::Find("ScoreText")->GetComponent<Text>()->text().find("最终评分"),
              std::string::npos);
}

TEST_F(RunFlowTest, TheSafeBoxKeepsEachPageInItsOwnFile) {
    StartNewGame();
    Click("SafeBoxButton");
    runner.Step(2);
    auto* grid = GameObject::Find("SafeBoxGrid")->GetComponent<ItemGrid>();
    // Places a new item at the grid's first cell. Both calls use that cell, so the second can
    // succeed only if changing the page has emptied the grid.
    auto store = [&](const char* name) {
        GameObject* object = Instantiate(InventoryItemTemplate::Create(), grid->transform());
        auto* item = object->GetComponent<InventoryItem>();
        item->Set(GameContent::Items().database.GetItemByName(name));
        InventoryItem* overlap = nullptr;
        ASSERT_TRUE(grid->PlaceItem(*item, 0, 0, overlap));
    };
    store("金条");
    Click("SafeBoxPage2");
    runner.Step(2);
    // The one grid object serves every page: turning the page swaps its contents, and the pointer
    // stays usable.
    EXPECT_EQ(grid->GetItem(0, 0), nullptr);
    store("银项链");
    Click("SafeBoxCloseButton");
    runner.RunFor(0.6f);
    EXPECT_FALSE(Shown("SafeBoxPanel"));
    // File numbers start at 0 while button names start at 1, so SafeBoxPage2 is stored in page 1's
    // file. Parsing and dumping again writes names as plain UTF-8, so they can be searched for as
    // typed.
    auto page = [&](int index) {
        std::ifstream in(folder.Path() / ("safebox-data-page" + std::to_string(index) + ".json"));
        return nlohmann::json::parse(in).dump();
    };
    EXPECT_NE(page(0).find("金条"), std::string::npos);
    EXPECT_NE(page(1).find("银项链"), std::string::npos);
    Click("SafeBoxButton");
    Click("SafeBoxPage1");
    runner.Step(2);
    // The first page is read back into the same cell after the box was closed and opened again.
    ASSERT_NE(grid->GetItem(0, 0), nullptr);
    EXPECT_EQ(grid->GetItem(0, 0)->data->itemName, "金条");
}

// Where a named UI object is drawn, in screen units.
Rect DrawnRect(const char* name) {
    GameObject* object = GameObject::Find(name);
    auto* rect = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
    // A missing name gives an empty rectangle, which ExpectWholeAndApart catches by its width.
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite: (10, 20) and (110, 60) give a rectangle at 10, 20
    // that is 100 wide and 40 high.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Rounding in the scaled layout may push an edge out by up to half a unit: a left edge at -0.4
    // still counts as inside a screen starting at 0.
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Here the slack works the other way: rectangles must share more than half a unit on both
    // axes. If one ends at x = 100, a neighbour starting at 99.6 is clear of it, while one
    // starting at 99 overlaps if their heights also meet.
    constexpr float kSlack = 0.5f;
    return a.x < b.max().x - kSlack && b.x < a.max().x - kSlack && a.y < b.max().y - kSlack &&
           b.y < a.max().y - kSlack;
}

// Every name is drawn whole on the screen, clear of the others.
void ExpectWholeAndApart(const std::vector<const char*>& names) {
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Rect drawn = DrawnRect(names[i]);
        // Checked first because an empty rectangle would lie inside the screen and cover nothing,
        // and so pass the other checks.
        EXPECT_GT(drawn.width, 0) << names[i];
        EXPECT_TRUE(Inside(drawn, screen)) << names[i] << " is cut by the screen's edge";
        // Starting at i + 1 compares each pair once and no object with itself; ten names make 45
        // pairs.
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(Overlap(drawn, DrawnRect(names[j]))) << names[i] << " covers " << names[j];
    }
}

TEST_F(RunFlowTest, OnASquarerScreenTheHomeBaseIsScaledDownWholeAndItsButtonsStillWork) {
    // Set after the main menu has opened and before the home base loads, so the base is laid out
    // at 4:3.
    Screen::SetPixelSize({1024, 768});
    StartNewGame();
    ExpectWholeAndApart({"DayChip", "MoneyChip", "ContributionChip", "StaminaChip", "PauseButton",
                         "QuestButton", "SafeBoxButton", "RadioButton", "SleepButton",
                         "Down_PackageCanvasMenu"});
    Click("SafeBoxButton");
    runner.RunFor(0.6f);
    // With the box open, its page buttons must also keep clear of the backpack and the pause
    // button.
    ExpectWholeAndApart({"SafeBoxPage1", "SafeBoxPage2", "SafeBoxPage3", "SafeBoxPage4",
                         "SafeBoxCloseButton", "PauseButton", "Down_PackageCanvasMenu"});
    Click("SafeBoxCloseButton");
    runner.RunFor(0.6f);
    EXPECT_FALSE(Shown("SafeBoxPanel"));
    // The size is held by Screen and not by the fixture, so it is put back for whatever runs next.
    Screen::SetPixelSize(Screen::kDefaultPixelSize);
}

}  // namespace
}  // namespace satchel
