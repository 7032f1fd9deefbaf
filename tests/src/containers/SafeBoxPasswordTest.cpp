/*
 * Drives a locked safe box and its keypad the way a player would, by buttons and keys, with time
 * advanced through the runner. Using the box opens the keypad, digits build an entry, and
 * confirming it leads either to an error that clears itself or to an unlock followed by the chest
 * window. The tests watch the display, the stored entry, the box's unlocked flag and the captured
 * log. Several of them wait just short of a delay and then just past it, so the order of presses
 * and waits matters.
 */
#include "engine/input/Input.h"
#include "engine/io/ManualClock.h"
#include "src/containers/TimeBasedPassword.h"
#include "src/game/PanelStack.h"
#include "tests/src/containers/ChestWindowFixture.h"

namespace satchel {
namespace {

constexpr const char* kPassword = "135790";
constexpr const char* kEmpty = "_ _ _ _ _ _";

class SafeBoxPasswordTest : public ChestWindowFixture {
protected:
    void SetUp() override {
        // This override replaces the base version, so the base must be called by hand, and first,
        // before its helpers and objects are used.
        ChestWindowFixture::SetUp();
        safeBox = MakeChest({{Timed("Ring", 0.5f), {0, 0}}}, "SafeBox");
        safeBox->isSafeBox = true;
        safeBox->safeBoxPassword = kPassword;
    }
    // The daily-password test installs a clock that lives on its own stack. That clock is gone by
    // the time this runs, so the pointer to it must be dropped before another test reads the time.
    void TearDown() override { Clock::Install(nullptr); }
    void Type(const std::string& digits) {
        // The character's offset from '0' is the button index, so '7' presses numberButtons[7].
        // The text must hold digits only.
        for (char digit : digits) keypad->numberButtons[digit - '0']->Press();
    }
    // One frame runs with the key down and one with it up, so a second Tap of the same key counts
    // as a new press.
    void Tap(Key key) {
        Input::PressKey(key);
        runner.Step();
        Input::ReleaseKey(key);
        runner.Step();
    }
    std::string Display() const { return keypad->passwordDisplayText->text(); }
    Color DisplayColour() const { return keypad->passwordDisplayText->color; }
    // Tells from the chest controller's log line whether an entry got as far as being checked by
    // the safe box.
    bool Asked() const { return Log::ContainsAny("[ChestController]</color> 正在核对"); }

    ChestController* safeBox = nullptr;
};

TEST_F(SafeBoxPasswordTest, UsingALockedSafeBoxDrawsItAndOpensTheKeypad) {
    auto* fresh = GameObject::Create("Fresh")->AddComponent<ChestController>();
    fresh->isSafeBox = true;
    fresh->lootTable = {{Timed("Ring", 0.5f), 1.0f}};
    runner.Step();
    fresh->InteractWithChest();
    // The loot is drawn on first use, before any password has been accepted.
    EXPECT_TRUE(fresh->hasBeenGenerated);
    EXPECT_TRUE(keypad->isInputActive);
    EXPECT_TRUE(keypad->passwordInputPanel->activeSelf());
    EXPECT_EQ(Display(), kEmpty);
    keypad->backButton->Press();
    EXPECT_FALSE(keypad->passwordInputPanel->activeSelf());
    EXPECT_FALSE(fresh->isUnlocked);
    EXPECT_FALSE(window->IsInterfaceOpen());
}

TEST_F(SafeBoxPasswordTest, TheEntryTakesSixDigitsFromButtonsAndBothKeyRows) {
    safeBox->InteractWithChest();
    Tap(Key::Backspace);  // nothing to remove
    EXPECT_EQ(Display(), kEmpty);
    Type("12");
    Tap(Key::Digit3);
    Tap(Key::Keypad4);
    EXPECT_EQ(Display(), "* * * * _ _");
    Tap(Key::Backspace);
    keypad->deleteButton->Press();
    EXPECT_EQ(keypad->currentPassword, "12");
    Type("3");
    // The entry is "123" at this point, so 4, 5 and 6 fill it and the 7 is dropped.
    Type("4567");
    EXPECT_EQ(keypad->currentPassword, "123456");
    EXPECT_EQ(Display(), "* * * * * *");
}

TEST_F(SafeBoxPasswordTest, AShortEntryShowsTheLengthErrorAndClearsWithoutAskingTheSafeBox) {
    safeBox->InteractWithChest();
    // Five digits, one short of the required six.
    Type("13579");
    keypad->confirmButton->Press();
    EXPECT_EQ(Display(), "密码必须是6位数字！");
    EXPECT_EQ(DisplayColour(), keypad->errorColor);
    EXPECT_TRUE(Log::Contains("[SafeBoxPasswordManager] 密码长度不足6位"));
    EXPECT_FALSE(Asked());
    Type("2");  // typing goes on during the error, and redraws the slots
    EXPECT_EQ(Display(), "* * * * * *");
    // The two seconds run from the confirm press, and typing does not restart them. At 1.9 s the
    // completed entry "135792" is still there; 0.15 s later it is wiped along with the error.
    runner.RunFor(1.9f);
    EXPECT_EQ(keypad->currentPassword, "135792");
    runner.RunFor(0.15f);
    EXPECT_EQ(keypad->currentPassword, "");
    EXPECT_EQ(Display(), kEmpty);
    EXPECT_EQ(DisplayColour(), keypad->normalColor);
}

TEST_F(SafeBoxPasswordTest, AWrongEntryShowsTheErrorForTwoSecondsThenClears) {
    safeBox->InteractWithChest();
    Type("246802");
    Tap(Key::Return);
    EXPECT_EQ(Display(), "密码错误！");
    EXPECT_TRUE(Log::Contains("<color=red>[ChestController]</color> 密码错误！"));
    EXPECT_FALSE(safeBox->isUnlocked);
    // A refused digit does not redraw the slots, so the error stays, unlike after a short entry,
    // where there is still room for one more.
    Type("1");  // the entry is still full
    EXPECT_EQ(Display(), "密码错误！");
    runner.RunFor(1.9f);
    EXPECT_EQ(Display(), "密码错误！");
    runner.RunFor(0.15f);
    EXPECT_EQ(keypad->currentPassword, "");
    EXPECT_TRUE(Log::Contains("[SafeBoxPasswordManager] 密码错误，已自动清除，可以重新输入"));
    EXPECT_TRUE(keypad->isInputActive);
}

TEST_F(SafeBoxPasswordTest, TheRightEntryConfirmsThenOpensTheChestWindow) {
    safeBox->InteractWithChest();
    Type(kPassword);
    Tap(Key::KeypadEnter);
    EXPECT_TRUE(safeBox->isUnlocked);
    // The box is unlocked at once, but the window waits: at about 0.35 s only the success text
    // shows, and by about 1.35 s the keypad has given way to the chest window.
    runner.RunFor(0.35f);
    EXPECT_EQ(Display(), "密码正确！");
    EXPECT_FALSE(window->IsInterfaceOpen());
    runner.RunFor(1.0f);
    EXPECT_FALSE(keypad->passwordInputPanel->activeSelf());
    EXPECT_TRUE(window->IsInterfaceOpen());
    EXPECT_TRUE(Log::Contains("[SafeBoxPasswordManager] 成功调用保险箱的OpenChestNormally方法"));
    EXPECT_FALSE(window->chestNameEmptyFather->activeSelf());
}

TEST_F(SafeBoxPasswordTest, EscapeDuringTheAcceptanceLeavesItUnlockedAndTheNextUseOpensIt) {
    safeBox->InteractWithChest();
    Type(kPassword);
    keypad->confirmButton->Press();
    runner.RunFor(0.5f);
    // Closing the keypad makes it forget the box, so the pending open finds null and logs an
    // error. The unlock was already stored on the box itself, which is why the next use skips the
    // keypad.
    Tap(Key::Escape);
    runner.RunFor(1.0f);
    EXPECT_TRUE(safeBox->isUnlocked);
    EXPECT_FALSE(window->IsInterfaceOpen());
    EXPECT_TRUE(
        Log::Contains("[SafeBoxPasswordManager] 缓存的保险箱为 null，无法打开！", LogLevel::Error));
    safeBox->InteractWithChest();
    EXPECT_TRUE(window->IsInterfaceOpen());
    EXPECT_FALSE(keypad->isInputActive);
}

TEST_F(SafeBoxPasswordTest, WithAPanelStackEscapeClosesTheKeypadThroughIt) {
    auto* stack = GameObject::Create("Panels")->AddComponent<PanelStack>();
    keypad->panelStack = stack;
    safeBox->InteractWithChest();
    EXPECT_TRUE(stack->IsOpen(*keypad->CanvaspasswordMenu));
    Type("13");
    Tap(Key::Escape);  // the avatar's key, not the keypad's: nothing here reads it
    EXPECT_TRUE(keypad->isInputActive);
    // The stack closes the keypad completely: input stops, the panel hides and the half-typed "13"
    // is cleared.
    EXPECT_TRUE(stack->CloseTopmost());
    EXPECT_FALSE(keypad->isInputActive);
    EXPECT_FALSE(keypad->passwordInputPanel->activeSelf());
    EXPECT_EQ(keypad->currentPassword, "");
}

TEST_F(SafeBoxPasswordTest, NoPasswordReachesTheLogOverWholeSessions) {
    // A fixed-password session: wrong, short, then right.
    safeBox->InteractWithChest();
    Type("246802");
    keypad->confirmButton->Press();
    // Outlasts the two-second error. Without this wait the full wrong entry would refuse the
    // digits typed next.
    runner.RunFor(2.1f);
    Type("1357");
    keypad->confirmButton->Press();
    runner.RunFor(2.1f);
    Type(kPassword);
    keypad->confirmButton->Press();
    runner.RunFor(1.5f);
    window->CloseChestAndSaveChanges();
    // A daily-password session on another safe box.
    ManualClock clock(DateTime::FromParts(2026, 12, 24, 23, 59, 30));
    // Installed before the password is generated, so that this call and the box's own check read
    // the same clock.
    Clock::Install(&clock);
    std::string daily = TimeBasedPassword::GeneratePasswordForToday();
    auto* dailyBox = MakeChest({}, "DailyBox");
    dailyBox->isSafeBox = true;
    dailyBox->useTimeBasedPassword = true;
    dailyBox->InteractWithChest();
    Type(daily);
    keypad->confirmButton->Press();
    runner.RunFor(1.5f);
    // Without a real unlock, the search below would pass on a session that never reached the daily
    // check.
    ASSERT_TRUE(dailyBox->isUnlocked);
    EXPECT_TRUE(Log::ContainsAny("每日密码"));
    for (const LogEntry& line : Log::captured()) {
        // Each entry is searched for as a substring. "1357" also begins kPassword, so a line
        // holding that password would fail for both.
        for (const std::string& secret :
             {std::string(kPassword), std::string("246802"), std::string("1357"), daily}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}

}  // namespace
}  // namespace satchel
