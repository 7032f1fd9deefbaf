/*
 * Checks which characters a day deals to the seven buttons, which script each one tells, and how
 * the day is read from a save. The fixture builds a config with three days, a manager with its
 * buttons, and a player whose hook records the story it is given. Most tests set the manager's day
 * and call the dealing directly; the save tests write a file and let the manager's first frame do
 * it. Expected failures are read from the captured log, as the calls themselves go on without
 * stopping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/NPCButtonInteraction.h"
#include "src/base/NPCScheduleManager.h"
#include "src/dialogue/DialogueHook.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {

namespace {

// The tests tell scripts apart by name, so the content can be an empty object.
StoryAssetRef Script(const std::string& name) {
    return std::make_shared<StoryAsset>(StoryAsset{name, "{}"});
}

// The default scripts are made anew on each call, so actors do not share them.
std::shared_ptr<NPCActor> Actor(const std::string& name, bool sequential = false,
                                std::vector<StoryAssetRef> scripts = {Script("a"), Script("b")}) {
    auto actor = std::make_shared<NPCActor>();
    actor->actorName = name;
    actor->actorPortrait = "art/portraits/" + name + ".png";
    actor->isSequential = sequential;
    actor->dialogueScripts = std::move(scripts);
    return actor;
}

// Names carry the day and the index, as in D12-0 to D12-8, so no two characters of the config
// share one and a set of names counts characters.
DaySchedule Day(int day, int castSize) {
    DaySchedule schedule{day, {}};
    for (int i = 0; i < castSize; ++i)
        schedule.actorsOnDuty.push_back(Actor("D" + std::to_string(day) + "-" + std::to_string(i)));
    return schedule;
}

// Remembers the story the player was asked to tell.
class RecordingHook : public DialogueHook {
public:
    // Keeps the story instead of playing it, so a test can see whether a tap got this far.
    void TriggerDuiHuaKuangDaKaiHeGeiTEXT(const StoryAssetRef& inkJSON) override { told = inkJSON; }
    StoryAssetRef told;
};

class NPCScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // Has to come before anything reads or writes a save, so that the tests use a folder of
        // their own.
        ASSERT_TRUE(folder.InstallAsDataFolder());
        // The casts are chosen against the seven buttons: exactly enough, two too many and two too
        // few.
        config->scheduleFor30Days = {Day(1, 7), Day(12, 9), Day(20, 5)};
        Canvas* canvas = Canvas::Create("Canvas");
        GameObject* managerObject = GameObject::Create("Schedule");
        manager = managerObject->AddComponent<NPCScheduleManager>();
        manager->scheduleConfig = config;
        for (int i = 0; i < 7; ++i) {
            GameObject* object = GameObject::CreateWith<RectTransform>("NPC" + std::to_string(i),
                                                                       canvas->transform());
            auto* button = object->AddComponent<NPCButtonInteraction>();
            button->buttonImage = object->AddComponent<Image>();
            button->actorNameText =
                GameObject::CreateWith<RectTransform>("Name", object->transform())
                    ->AddComponent<Text>();
            button->defaultSprite = "art/portraits/empty.png";
            manager->npcButtons[static_cast<size_t>(i)] = button;
        }
        GameObject* player = GameObject::Create("Player");
        player->tag = "Player";
        // The buttons are given no reference to this hook, so a tap has to find it in the scene.
        hook = player->AddComponent<RecordingHook>();
    }
    // Starts the manager (the home base scene's first frame).
    void Deal() {
        // The first frame starts the manager, which reads the saved day, so a save must be written
        // before this call.
        runner.Step();
        Log::ClearCapture();
    }
    NPCButtonInteraction* Button(int i) {
        return manager->npcButtons[static_cast<size_t>(i)].get();
    }
    // Skips empty buttons and merges equal names. A character dealt twice would make the set
    // smaller than the number of filled buttons.
    std::set<std::string> DealtNames() {
        std::set<std::string> names;
        for (int i = 0; i < 7; ++i)
            if (Button(i)->assignedActor) names.insert(Button(i)->assignedActor->actorName);
        return names;
    }
    void WriteSave(const std::string& json) {
        ASSERT_TRUE(Files::WriteAll(DataFolder::Current().PathOf("game-save.json"), json).Ok());
    }

    TemporaryFolder folder;
    HeadlessRunner runner;
    std::shared_ptr<NPCScheduleConfig> config = std::make_shared<NPCScheduleConfig>();
    NPCScheduleManager* manager = nullptr;
    RecordingHook* hook = nullptr;
};

struct DayCase {
    const char* name;
    int asked;
    int given;
    const char* logged;  // the line that says why another day was given; "" for none
};

void PrintTo(const DayCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs one lookup per case against the fixture's list of days 1, 12 and 20.
class ScheduleDays : public NPCScheduleTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(ScheduleDays, AreMatchedByNumberWithDayOneAsFallback) {
    const DayCase& c = GetParam();
    DaySchedule* found = config->GetScheduleForDay(c.asked);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->dayNumber, c.given);
    // Looks at the first character, so an empty text means there is no line to check.
    if (*c.logged) EXPECT_TRUE(Log::ContainsAny(c.logged)) << c.logged;
}

// Two kinds of fallback lead to day one, each with its own line: 31 and 0 lie outside 1–30, while
// 5 is in range but not in the list.
INSTANTIATE_TEST_SUITE_P(
    Days, ScheduleDays,
    ::testing::Values(DayCase{"ADayOfTheList", 12, 12, ""},
                      DayCase{"AfterTheLastDay", 31, 1,
                              "天数 31 超出范围（1-30），使用第1天的数据"},
                      DayCase{"DayZero", 0, 1, "天数 0 超出范围（1-30），使用第1天的数据"},
                      DayCase{"AMissingDay", 5, 1, "找不到第 5 天的排班数据！使用第1天作为默认"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NPCScheduleTest, ACastOfNineFillsTheSevenButtonsWithDistinctCharacters) {
    // No frame is stepped, so the manager has not started and cannot replace this day with one
    // from a save.
    manager->currentDay = 12;
    manager->AssignNPCsToButtons();
    EXPECT_EQ(DealtNames().size(), 7u);
    EXPECT_TRUE(Log::Contains("第 12 天的NPC分配完成！"));
    EXPECT_EQ(Button(3)->buttonImage->sprite, Button(3)->assignedActor->actorPortrait);
}

TEST_F(NPCScheduleTest, ACastOfSevenFillsEveryButtonAndACastOfFiveLeavesTwoEmpty) {
    // The full dealing comes first on purpose. Buttons 5 and 6 then hold characters, so finding
    // them empty after the cast of five shows that a new dealing clears the old one.
    manager->currentDay = 1;
    manager->AssignNPCsToButtons();
    EXPECT_EQ(DealtNames().size(), 7u);
    manager->currentDay = 20;
    manager->AssignNPCsToButtons();
    EXPECT_EQ(DealtNames().size(), 5u);
    EXPECT_TRUE(Log::Contains("第 20 天的演员数量不足7个！当前只有 5 个演员。", LogLevel::Error));
    // Characters fill the buttons from the front, so a cast of five leaves the last two vacant,
    // with the default text and sprite.
    EXPECT_EQ(Button(5)->actorNameText->text(), "空位");
    EXPECT_EQ(Button(6)->buttonImage->sprite, "art/portraits/empty.png");
    EXPECT_FALSE(Button(6)->assignedActor);
}

TEST_F(NPCScheduleTest, AnEmptyDayOrAWrongButtonCountDealsNothing) {
    // The day exists but has no cast. This is reported as an error and does not fall back to day
    // one.
    config->scheduleFor30Days.push_back({7, {}});
    manager->currentDay = 7;
    manager->AssignNPCsToButtons();
    EXPECT_TRUE(Log::Contains("第 7 天没有配置任何演员！", LogLevel::Error));
    EXPECT_TRUE(DealtNames().empty());
    // Six buttons are left, which is refused before the cast matters.
    manager->npcButtons.pop_back();
    manager->AssignNPCsToButtons();
    EXPECT_TRUE(Log::Contains("按钮数组必须包含7个按钮！", LogLevel::Error));
}

TEST_F(NPCScheduleTest, ASequentialCharacterTellsTheFirstScriptOncePerDealing) {
    auto actor = Actor("老李", true, {Script("first"), Script("again")});
    // Day one is the only entry, so whatever day the manager holds leads to this cast.
    config->scheduleFor30Days = {{1, {actor}}};
    manager->AssignNPCsToButtons();
    EXPECT_EQ(actor->GetRandomDialogue()->name, "first");
    EXPECT_EQ(actor->GetRandomDialogue()->name, "again");
    EXPECT_EQ(actor->GetRandomDialogue()->name, "again");
    // The actor object is the same as before; dealing it again is what sends it back to its first
    // script.
    manager->ReassignNPCs();
    EXPECT_EQ(actor->GetRandomDialogue()->name, "first");

    // The second slot is empty, so there is nothing to move on to and the first script repeats.
    auto single = Actor("小王", true, {Script("only"), nullptr});
    EXPECT_EQ(single->GetRandomDialogue()->name, "only");
    EXPECT_EQ(single->GetRandomDialogue()->name, "only");
}

TEST_F(NPCScheduleTest, ARandomCharacterTellsOnlyItsFilledScripts) {
    auto actor = Actor("阿花", false, {nullptr, Script("A"), nullptr, Script("B")});
    std::set<std::string> told;
    // If both scripts are equally likely, 40 draws miss one of them with a chance of 2 × (1/2)^40,
    // so the test does not fail by luck in practice.
    for (int i = 0; i < 40; ++i) {
        StoryAssetRef script = actor->GetRandomDialogue();
        ASSERT_TRUE(script);
        told.insert(script->name);
    }
    EXPECT_EQ(told, (std::set<std::string>{"A", "B"}));
    // With no filled script the result is null, and the error names the actor.
    EXPECT_FALSE(Actor("空", false, {nullptr, nullptr})->GetRandomDialogue());
    EXPECT_TRUE(Log::Contains("演员 空 的剧本都是空的！", LogLevel::Error));
}

TEST_F(NPCScheduleTest, ATapTellsTheCharactersScriptAndAnEmptyButtonTellsNothing) {
    manager->currentDay = 20;
    manager->AssignNPCsToButtons();
    Button(0)->InteractWithNPC();
    ASSERT_TRUE(hook->told);
    EXPECT_TRUE(Log::ContainsAny("开始对话，使用剧本: "));
    // Cleared so that a story found after the next tap could only have come from the empty button.
    hook->told.reset();
    Button(6)->InteractWithNPC();
    EXPECT_TRUE(Log::Contains("按钮上没有分配NPC演员！", LogLevel::Error));
    EXPECT_FALSE(hook->told);
}

// A save text and the day that the manager should take from it.
struct SaveCase {
    const char* name;
    const char* save;  // nullptr: no save file
    int day;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedDay : public NPCScheduleTest, public ::testing::WithParamInterface<SaveCase> {};

// The fixture adds no day counter to the scene, so the day has to come from the save file.
TEST_P(SavedDay, IsDealtWithoutADayCounter) {
    if (GetParam().save) WriteSave(GetParam().save);
    Deal();
    EXPECT_EQ(manager->currentDay, GetParam().day);
}

// Only a whole number within 1–30 is taken. A missing file, text cut off in the middle, 45 and the
// string "12" each give day one, without stopping the dealing.
INSTANTIATE_TEST_SUITE_P(
    Saves, SavedDay,
    ::testing::Values(SaveCase{"DayTwelve", R"({"money": 5, "currentDay": 12})", 12},
                      SaveCase{"OutOfRange", R"({"currentDay": 45})", 1},
                      SaveCase{"NoFile", nullptr, 1}, SaveCase{"Malformed", "{\"currentDay\":", 1},
                      SaveCase{"NotANumber", R"({"currentDay": "12"})", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace satchel
