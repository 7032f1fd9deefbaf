/*
 * Drives the pause menu and the Escape key through the real scenes, with the save files in the
 * fixture's folder as evidence. Escape works in layers: it closes what is open on top first and
 * pauses only when nothing is left to close, so tests that want the pause menu must start with no
 * dialog open. Pausing shows the menu and sets the time scale to zero, and leaving through the
 * menu has to undo both. A parameterised suite repeats the layering check for the home-base
 * dialogs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/TimeManager.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/PlayerStats.h"
#include "src/game/SaveManager.h"
#include "tests/scenes/RunFlowFixture.h"

namespace satchel {
namespace {

namespace fs = std::filesystem;

// The pause menu and Escape in the real scenes, from the main menu on.
class PauseMenuTest : public RunFlowTest {
protected:
    // One frame with the key down and one with it up, so that a second tap of the same key counts
    // as a new press.
    void Tap(Key key) {
        Input::PressKey(key);
        runner.Step();
        Input::ReleaseKey(key);
        runner.Step();
    }
    static bool Paused() { return Shown("PauseMenu") && Time::timeScale == 0.0f; }
    // The expedition's first map, reached the way a player reaches it.
    void OnAnExpedition() {
        StartNewGame();
        DepartTo("Expedition01Destination");
        ASSERT_TRUE(ArriveIn("Expedition01"));
    }
    // Needs a scene with nothing open, or Escape would close that instead of bringing up the menu.
    void BackToTheMainMenu() {
        Tap(Key::Escape);
        Click("PauseMainMenuButton");
        ASSERT_TRUE(ArriveIn("TrueMainMenu"));
    }
    // Inactive objects count too, so a hidden leftover or duplicate does not go unnoticed.
    template <class T>
    static std::size_t Count() {
        return FindObjectsOfType<T>(true).size();
    }
};

TEST_F(PauseMenuTest, EscapeWithNothingOpenStopsTimeUntilEscapeOrResume) {
    OnAnExpedition();
    Tap(Key::Escape);
    ASSERT_TRUE(Paused());
    // Time and position are compared exactly afterwards: neither the step key nor a second of
    // frames may change them.
    const float time = Time::time;
    const Vec3 standing = Player().transform()->position();
    Tap(Key::W);
    runner.RunFor(1.0f);
    EXPECT_EQ(Time::time, time);
    EXPECT_EQ(Player().transform()->position(), standing);

    Tap(Key::Escape);
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The clock can only be seen to run again after some frames have passed.
    runner.Step(3);
    EXPECT_GT(Time::time, time);

    Click("PauseButton");
    ASSERT_TRUE(Paused());
    Click("PauseResumeButton");
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PauseMenuTest, EscapeClosesTheOpenBackpackBeforeItPauses) {
    OnAnExpedition();
    Tap(Key::Tab);
    ASSERT_TRUE(Shown("Down_PackageCanvasMenu"));
    Tap(Key::Escape);
    EXPECT_FALSE(Shown("Down_PackageCanvasMenu"));
    EXPECT_FALSE(Shown("PauseMenu"));
    Tap(Key::Escape);
    EXPECT_TRUE(Paused());
}

TEST_F(PauseMenuTest, SavingByHandIsOfferedAtTheHomeBaseOnly) {
    StartNewGame();
    Tap(Key::Escape);
    ASSERT_TRUE(Paused());
    // Removing the save first means that the file found afterwards was written by the button.
    fs::remove(folder.Path() / "game-save.json");
    Click("PauseSaveButton");
    ASSERT_TRUE(fs::exists(folder.Path() / "game-save.json"));
    EXPECT_EQ(SaveFile()["currentLocationId"], 1);
    // The menu is closed before departing, as time stands still while it is open.
    Click("PauseResumeButton");

    DepartTo("Expedition01Destination");
    ASSERT_TRUE(ArriveIn("Expedition01"));
    Tap(Key::Escape);
    EXPECT_FALSE(GameObject::Find("PauseSaveButton")->GetComponent<Button>()->interactable);
}

TEST_F(PauseMenuTest, ThePauseButtonsArePresentAndUniqueAmongActiveObjects) {
    StartNewGame();
    // The menu has to be open, because the search below lists active objects only.
    Tap(Key::Escape);
    std::vector<Transform*> active = FindObjectsOfType<Transform>();
    for (const char* name : {"PauseButton", "PauseResumeButton", "PauseSaveButton",
                             "PauseMainMenuButton", "PauseQuitButton", "SleepButton"}) {
        // Counted over all active objects, since a lookup by name returns a single object and
        // would hide a duplicate.
        auto named = std::count_if(active.begin(), active.end(),
                                   [&](Transform* t) { return t->gameObject()->name == name; });
        EXPECT_EQ(named, 1) << name;
        GameObject* object = GameObject::Find(name);
        EXPECT_TRUE(object && object->GetComponent<Button>()) << name;
    }
}

TEST_F(PauseMenuTest, BackToTheMainMenuLeavesTheMenuTheScreenAndContinueRestoresTheBackpack) {
    OnAnExpedition();
    const std::vector<std::string> packed = Carried();
    BackToTheMainMenu();
    EXPECT_EQ(Count<PlayerCanvas>(), 0u);
    EXPECT_EQ(Count<PlayerController>(), 0u);
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The scene load saved the expedition (location 2) and the menu recorded it as unsafe.
    EXPECT_TRUE(fs::exists(folder.Path() / "unsafe-save.json"));
    // The main save still names the home base, location 1, although the expedition was saved
    // beside it.
    EXPECT_EQ(SaveFile()["currentLocationId"], 1);

    Click("ContinueButton");
    ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap"));
    EXPECT_EQ(Carried(), packed);
    // A new game starts with 5 and the expedition leaves 3, so a 3 here shows that the value was
    // restored and not reset.
    EXPECT_EQ(PlayerStats::Instance->Stamina(), 3);
    // Loading the home base again must not add a second copy of the objects that outlive a scene.
    for (std::size_t count :
         {Count<PlayerController>(), Count<PlayerCanvas>(), Count<PlayerStats>(),
          Count<TimeManager>(), Count<SaveManager>(), Count<DailyQuestManager>()})
        EXPECT_EQ(count, 1u);
    EXPECT_TRUE(Player().positionInitialized);
    // Comparing with an empty list makes a failure print the logged errors themselves.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PauseMenuTest, ANewGameFromTheMenuReachedDuringPlayStartsAfresh) {
    OnAnExpedition();
    ASSERT_EQ(PlayerStats::Instance->Stamina(), 3);
    BackToTheMainMenu();
    // The same process goes on from the earlier run, so stamina must climb from 3 back to 5 and
    // nothing of the old avatar may remain.
    StartNewGame();
    EXPECT_EQ(PlayerStats::Instance->Stamina(), 5);
    EXPECT_EQ(TimeManager::Instance->CurrentDay(), 1);
    EXPECT_EQ(Count<PlayerController>(), 1u);
}

// A home-base dialog, how it is opened, and the dialog that must stay open below it.
struct DialogCase {
    const char* name;
    // Pressed in this order, starting from a new game at the home base.
    std::vector<const char*> clicks;
    // Must be showing after the clicks and gone after one Escape.
    const char* panel;
    // Null when nothing lies below; a second Escape is then expected to pause.
    const char* below = nullptr;
};

// GoogleTest finds this overload by its name and prints the case's name instead of its raw bytes.
void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.name;
}

class HomeDialogEscapeTest : public PauseMenuTest,
                             public ::testing::WithParamInterface<DialogCase> {};

TEST_P(HomeDialogEscapeTest, EscapeClosesTheDialogFirstAndPausesOnlyAfterwards) {
    const DialogCase& dialog = GetParam();
    StartNewGame();
    for (const char* name : dialog.clicks) Click(name);
    ASSERT_TRUE(Shown(dialog.panel));
    Tap(Key::Escape);
    runner.RunFor(0.8f);  // the close animations
    EXPECT_FALSE(Shown(dialog.panel));
    EXPECT_FALSE(Shown("PauseMenu"));
    // With a dialog still open below, the next Escape would belong to that one, so the test ends
    // before trying to pause.
    if (dialog.below) {
        EXPECT_TRUE(Shown(dialog.below));
        return;
    }
    Tap(Key::Escape);
    EXPECT_TRUE(Paused());
}

// The last argument turns the case's name into the end of the test's name, so names must be unique
// and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    HomeBase, HomeDialogEscapeTest,
    ::testing::Values(DialogCase{"QuestPanel", {"QuestButton"}, "QuestPanel"},
                      DialogCase{"Confirmation",
                                 {"QuestButton", "AcceptQuestButton"},
                                 "QuestConfirmationPanel",
                                 "QuestPanel"},
                      DialogCase{"Warning", {"SleepButton"}, "WarningPanel"},
                      DialogCase{"Departure", {"Expedition01Destination"}, "DeparturePanel"},
                      DialogCase{"SafeBox", {"SafeBoxButton"}, "SafeBoxPanel"},
                      DialogCase{"Radio", {"RadioButton"}, "RadioPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseMenuTest, EscapeOnTheSafeBoxSavesItsPage) {
    StartNewGame();
    Click("SafeBoxButton");
    runner.Step(2);
    Tap(Key::Escape);
    EXPECT_TRUE(fs::exists(folder.Path() / "safebox-data-page0.json"));
}

TEST_F(PauseMenuTest, EscapeOnTheDaySummaryGoesOnIntoTheNight) {
    StartNewGame();
    Click("QuestButton");
    Click("AcceptQuestButton");
    Click("ConfirmQuestButton");
    runner.RunFor(0.6f);
    // Adds the full buyout cost, so that the purchase does not depend on the starting money.
    PlayerStats::Instance->AddMoney(DailyQuestManager::Instance->currentAcceptedQuest->buyoutCost);
    Click("BuyoutQuestButton");
    Click("QuestCloseButton");
    runner.RunFor(0.6f);
    // With the quest bought out, the button that brings up the warning in the Warning case leads
    // to the day summary instead.
    Click("SleepButton");
    ASSERT_TRUE(Shown("DaySummaryPanel"));
    Tap(Key::Escape);
    EXPECT_FALSE(Shown("PauseMenu"));
    // Escape acts here as going on: the night scene must follow within two seconds.
    EXPECT_TRUE(runner.RunUntil([] { return Scene() == TimeManager::DayPastSceneName; }, 2.0f));
}

}  // namespace
}  // namespace satchel
