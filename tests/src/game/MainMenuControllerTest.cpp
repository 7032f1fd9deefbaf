/*
 * Opens the main menu against real files in a temporary data folder, with a clock that moves only
 * when a test moves it. A test writes a save, advances the clock, opens the menu and then reads
 * back the save, the record of unsafe endings, the activity log and the captured messages. The
 * location number in the save decides whether an ending is recorded, and the time between save and
 * opening decides which cause is written. OpenMenu() can run several times in one test: each call
 * builds a new menu, while folder and clock carry over.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/ManualClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/game/MainMenuController.h"
#include "src/game/MainMenuRecords.h"
#include "src/game/SaveManager.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {
namespace {

// Also the clock's starting time, so the amount a test advances the clock equals the age of a save
// stamped with this time.
const DateTime kSaveTime = DateTime::FromParts(2024, 6, 10, 13, 0, 0);

/// The save text as a real save writes it, with the location member spelled as given.
std::string SaveText(DateTime savedAt, const std::string& locationMember) {
    // Assembled as text rather than through a JSON writer, so the spacing of the location member
    // can vary and a whole-file comparison reveals a change to any other character.
    return "{\n    \"lastSaveTimeStr\": \"" + savedAt.Format(DateTime::WeekdayStampFormat) +
           "\",\n    \"lastSaveTimeTicks\": " + std::to_string(savedAt.Ticks()) +
           ",\n    \"currentDay\": 4,\n    \"money\": 1234,\n    " + locationMember +
           ",\n    \"inventoryGridsData\": []\n}\n";
}

class MainMenuControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        Clock::Install(&clock);
        // A fatal failure in SetUp keeps the test body from running, so no test works without its
        // own folder.
        ASSERT_TRUE(folder.InstallAsDataFolder());
        GameObject::Create("Saves")->AddComponent<SaveManager>();
        runner.Step();
    }
    // The installed clock is a member of the fixture and must be uninstalled before it is
    // destroyed.
    void TearDown() override { Clock::Install(nullptr); }

    /// Opens the menu once, at the clock's time.
    MainMenuController* OpenMenu() {
        // Each opening starts with an empty capture, so log checks cover the latest opening only,
        // and a message from an earlier one has to be checked before the next call.
        Log::ClearCapture();
        Canvas* canvas = Canvas::Create("Canvas");
        GameObject* button =
            GameObject::CreateWith<RectTransform>("ContinueButton", canvas->transform());
        auto* menu = GameObject::Create("Menu")->AddComponent<MainMenuController>();
        menu->loadGameButton = button->AddComponent<Button>();
        runner.Step(2);
        // Stored in the fixture so that tests can ignore the returned menu and still check the
        // button.
        continueOffered = menu->loadGameButton->interactable;
        return menu;
    }
    void WriteSave(const std::string& text) {
        ASSERT_TRUE(Files::WriteAll(folder / "game-save.json", text).Ok());
    }
    std::string SaveOnDisk() const { return Files::ReadAll(folder / "game-save.json").Value(); }
    UnsafeSaveRecord Record() const {
        Result<UnsafeSaveRecord> read =
            Json::ReadRecord<UnsafeSaveRecord>(folder / "unsafe-save.json");
        // A failed read is reported here and yields an empty record, so the caller's comparisons
        // fail normally instead of taking a value from an error.
        EXPECT_TRUE(read.Ok()) << read.Error();
        return read.Ok() ? read.Value() : UnsafeSaveRecord{};
    }

    TemporaryFolder folder;
    ManualClock clock{kSaveTime};
    HeadlessRunner runner;
    bool continueOffered = false;
};

TEST_F(MainMenuControllerTest, ASaveMadeAtHomeIsLeftAloneAndOffersContinue) {
    const std::string text = SaveText(kSaveTime, "\"currentLocationId\": 1");
    WriteSave(text);
    // Uses the same five minutes as the FiveMinutesIsTheDevice case, so the location number alone
    // explains why nothing is recorded here.
    clock.Advance(TimeSpan::FromMinutes(5));
    OpenMenu();
    EXPECT_EQ(SaveOnDisk(), text);
    EXPECT_FALSE(Files::Exists(folder / "unsafe-save.json"));
    EXPECT_TRUE(continueOffered);
}

struct EndingCase {
    const char* name;
    double minutesAfterSave;
    const char* locationMember;
    const char* cause;
};
void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

class UnsafeEndingTest : public MainMenuControllerTest,
                         public ::testing::WithParamInterface<EndingCase> {};

TEST_P(UnsafeEndingTest, AnEndingAwayFromHomeIsRecordedAndTheLocationRepairedInPlace) {
    const EndingCase& c = GetParam();
    WriteSave(SaveText(kSaveTime, c.locationMember));
    clock.Advance(TimeSpan::FromMinutes(c.minutesAfterSave));
    OpenMenu();

    // Only the location may differ from the text written before. In the SpacesAfterTheColon case
    // the four spaces before the 2 also shrink to one, because the whole member is replaced.
    EXPECT_EQ(SaveOnDisk(), SaveText(kSaveTime, "\"currentLocationId\": 1"));
    UnsafeSaveRecord record = Record();
    EXPECT_EQ(record.unsafeSaveCount, 1);
    // The record holds the time of the save, not the later time at which the menu was opened.
    EXPECT_EQ(record.unsafeSaveTimes, std::vector<std::string>{"2024-06-10 星期一 13:00:00"});
    EXPECT_EQ(record.timestampHistory, std::vector<std::int64_t>{kSaveTime.Ticks()});
    EXPECT_EQ(record.failureReasons, std::vector<std::string>{c.cause});
    EXPECT_TRUE(
        Log::Contains("[系统修复] 已通过正则替换将 LocationID 重置为 1，其他存档数据完好无损。"));
    EXPECT_TRUE(continueOffered);
}

// Five and 45 minutes lie on either side of the limit between the two causes; the cases do not pin
// the limit itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsafeEndingTest,
    ::testing::Values(
        EndingCase{"FiveMinutesIsTheDevice", 5, "\"currentLocationId\": 2", "设备原因"},
        EndingCase{"FortyFiveMinutesIsExternal", 45, "\"currentLocationId\": 2", "外界原因"},
        EndingCase{"SpacesAfterTheColon", 5, "\"currentLocationId\":    2", "设备原因"}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(MainMenuControllerTest, ASecondQuickDeviceEndingSoonAfterTheFirstCountsAsExternal) {
    WriteSave(SaveText(kSaveTime, "\"currentLocationId\": 2"));
    // The first save is from 13:00 and is opened at 13:03, which counts as a device failure.
    clock.Advance(TimeSpan::FromMinutes(3));
    OpenMenu();

    // The second save is from 13:08 and is opened at 13:12. Four minutes alone would again mean
    // the device, but the earlier device ending is so recent that the cause is changed to
    // external.
    const DateTime secondSave = kSaveTime + TimeSpan::FromMinutes(8);
    WriteSave(SaveText(secondSave, "\"currentLocationId\": 2"));
    clock.Set(secondSave + TimeSpan::FromMinutes(4));
    OpenMenu();

    UnsafeSaveRecord record = Record();
    EXPECT_EQ(record.unsafeSaveCount, 2);
    EXPECT_EQ(record.failureReasons, (std::vector<std::string>{"设备原因", "外界原因"}));
    EXPECT_TRUE(Log::Contains("检测到频繁设备故障，系统修正判定为：外界原因 (疑似S/L行为)"));
    EXPECT_TRUE(Log::Contains("[不安全记录] 次数:2 | 间隔:4.0分 | 判定:外界原因"));
}

TEST_F(MainMenuControllerTest, WithoutASaveNothingIsRecordedAndContinueIsOff) {
    OpenMenu();
    EXPECT_FALSE(continueOffered);
    EXPECT_FALSE(Files::Exists(folder / "unsafe-save.json"));
}

TEST_F(MainMenuControllerTest, EveryOpeningAddsOneActivityEntryAndABrokenLogIsRebuilt) {
    // Not valid JSON, so the first opening has to discard this content and still write its own
    // entry.
    ASSERT_TRUE(Files::WriteAll(folder / "user_activity_log.json", "{ not json").Ok());
    OpenMenu();
    EXPECT_TRUE(Log::Contains("读取活跃日志出错，将重建日志: ", LogLevel::Warning));
    clock.Advance(TimeSpan::FromMinutes(1));
    OpenMenu();
    clock.Advance(TimeSpan::FromMinutes(1));
    OpenMenu();
    Result<PlayerActivityLog> log =
        Json::ReadRecord<PlayerActivityLog>(folder / "user_activity_log.json");
    ASSERT_TRUE(log.Ok());
    // Three openings a minute apart give three entries. The first is there too, which shows that
    // rebuilding the log does not cost the entry being added.
    EXPECT_EQ(log.Value().activityTimesStr,
              (std::vector<std::string>{"2024-06-10 13:00:00", "2024-06-10 13:01:00",
                                        "2024-06-10 13:02:00"}));
    EXPECT_EQ(log.Value().activityTimesTicks.size(), 3u);
    EXPECT_TRUE(Log::Contains("[系统记录] 玩家活跃时间已记录: 2024-06-10 13:02:00"));
}

TEST_F(MainMenuControllerTest, AnUnreadableSaveIsReportedAndLeftAsItWas) {
    // The text breaks off after the comma. It does contain location 2, yet a save that cannot be
    // parsed must not be repaired.
    WriteSave("{\"currentLocationId\": 2,");
    OpenMenu();
    EXPECT_EQ(SaveOnDisk(), "{\"currentLocationId\": 2,");
    EXPECT_TRUE(Log::Contains("处理不安全存档时发生严重错误: ", LogLevel::Error));
}

TEST_F(MainMenuControllerTest, NewGameDeletesTheSaveWithItsOlderCopies) {
    WriteSave(SaveText(kSaveTime, "\"currentLocationId\": 1"));
    // Stands for an older version of the save. Leaving it behind would matter, because SaveManager
    // falls back to a previous version when the main file is unreadable.
    ASSERT_TRUE(Files::WriteAll(folder / "game-save.json.1", "{}").Ok());
    MainMenuController* menu = OpenMenu();
    menu->NewGame();
    EXPECT_FALSE(Files::Exists(folder / "game-save.json"));
    EXPECT_FALSE(Files::Exists(folder / "game-save.json.1"));
    EXPECT_TRUE(Log::Contains("已删除旧存档，开始新游戏。"));
}

}  // namespace
}  // namespace satchel
