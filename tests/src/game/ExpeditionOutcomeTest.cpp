/*
 * Checks how an expedition ends: by death, by extraction, or not at all when a trigger has no
 * target scene. The fixture builds a canvas that outlives scene loads, carrying both end panels, a
 * backpack grid with one valued item and the calculator that prices it. Tests enter a map, drive
 * PlayerStats or a SceneTrigger, press the confirm button of the panel that appears, and step the
 * runner before reading the active scene. Some outcomes are checked through captured log text, so
 * the wording of those messages is part of what is tested.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/base/TimeManager.h"
#include "src/game/PersistentUIRegistrar.h"
#include "src/game/PlayerStats.h"
#include "src/game/PlayerUIManager.h"
#include "src/game/SceneTrigger.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/InventoryValueCalculator.h"
#include "src/inventory/ItemGrid.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

/// A persistent expedition interface with both panels, a backpack holding one item, and the
/// statistics, on the map "RiskyMap" (listed as high-risk) or "CalmMap".
class ExpeditionOutcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        for (const char* name : {"BaseHomeAndWorldMap", "RiskyMap", "CalmMap"}) {
            // The scene builders are empty, so an object seen after a load either outlived it or
            // was made by the test itself.
            SceneManager::Register(name, [] {});
        }
        stats = GameObject::Create("Stats")->AddComponent<PlayerStats>();
        canvas = Canvas::Create("PlayerCanvaAllCollect");
        // Everything made by Child() hangs below this canvas and persists with it. Without this
        // call the first Enter() would destroy the panels and the backpack that the fixture still
        // points to.
        DontDestroyOnLoad(canvas->gameObject());
        backpack = Child("Backpack")->AddComponent<ItemGrid>();
        backpack->gridSizeWidth = 3;
        backpack->gridSizeHeight = 2;
        ui = canvas->gameObject()->AddComponent<PlayerUIManager>();
        ui->healthBarSlider = Child("Health")->AddComponent<Slider>();
        ui->hurtEffectCanvasGroup = Child("Hurt")->AddComponent<CanvasGroup>();
        ui->deathPanel = Child("DeathPanel");
        ui->deathPanelTimeText = Child("DeathTime")->AddComponent<Text>();
        ui->deathPanelValueText = Child("DeathValue")->AddComponent<Text>();
        ui->deathPanelConfirmButton = Child("DeathConfirm")->AddComponent<Button>();
        ui->settlementPanel = Child("SettlementPanel");
        ui->settlementPanelTimeText = Child("SettleTime")->AddComponent<Text>();
        ui->settlementPanelValueText = Child("SettleValue")->AddComponent<Text>();
        ui->settlementPanelConfirmButton = Child("SettleConfirm")->AddComponent<Button>();
        // CalmMap is left out of this list, and that absence is all that makes it an ordinary map.
        ui->highRiskMapNames = {"RiskyMap"};
        auto* calculator = Child("Value")->AddComponent<InventoryValueCalculator>();
        calculator->backpackGrids = {backpack};
        ui->inventoryCalculator = calculator;
        // The references between components are assigned before this first frame runs, and the
        // item goes into the grid only afterwards.
        runner.Step();
        auto data = MakeItemData("Gold", 1, 1);
        // This value is the $250 that both the death panel and the settlement panel have to show.
        data->value = 250;
        GameObject* object = Instantiate(itemTemplate, canvas->transform());
        object->GetComponent<InventoryItem>()->Set(data);
        backpack->PlaceItem(*object->GetComponent<InventoryItem>(), 0, 0);
        // Drops messages produced by the setup, so a later log check sees only what the test
        // caused.
        Log::ClearCapture();
    }
    GameObject* Child(const char* name) {
        return GameObject::CreateWith<RectTransform>(name, canvas->transform());
    }
    void Enter(const char* scene) {
        SceneManager::LoadScene(scene);
        runner.Step();
    }
    // Looking at cell (0, 0) is enough, because the fixture's only item is one cell in size and is
    // placed there.
    bool BackpackHoldsGold() const { return backpack->GetItem(0, 0) != nullptr; }

    HeadlessRunner runner;
    Template itemTemplate = InventoryItemTemplate::Create();
    PlayerStats* stats = nullptr;
    Canvas* canvas = nullptr;
    ItemGrid* backpack = nullptr;
    PlayerUIManager* ui = nullptr;
};

struct ElapsedCase {
    const char* name;
    float seconds;
    const char* text;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const ElapsedCase& c, std::ostream* out) {
    *out << c.name;
}

class ElapsedTimeTest : public ExpeditionOutcomeTest,
                        public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(ElapsedTimeTest, TheTimeOnTheMapShowsMinutesAndSecondsOnly) {
    // Moves the load time into the past instead of running frames. 125.2 s is two minutes and 5.2
    // s, shown as 02:05. 3723.4 s is one hour, two minutes and 3.4 s, and shows as 02:03 because
    // the hour is left out.
    ui->mapLoadTime = Time::time - GetParam().seconds;
    EXPECT_EQ(ui->ElapsedTimeText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElapsedTimeTest,
    ::testing::Values(ElapsedCase{"TwoMinutesFive", 125.2f, "本局用时: 02:05"},
                      ElapsedCase{"HoursAreDropped", 3723.4f, "本局用时: 02:03"}),
    [](const ::testing::TestParamInfo<ElapsedCase>& info) { return std::string(info.param.name); });

TEST_F(ExpeditionOutcomeTest, DeathOnAHighRiskMapEmptiesTheBackpackAndReturnsHomeHealed) {
    Enter("RiskyMap");
    // 100 exceeds the 60 points a new PlayerStats starts with, so one hit is enough to kill.
    stats->TakeDamage(100);
    EXPECT_TRUE(ui->deathPanel->activeSelf());
    // The panel has to show what the backpack was worth at death, although confirming then empties
    // it.
    EXPECT_EQ(ui->deathPanelValueText->text(), "本局收获: $250");
    ui->deathPanelConfirmButton->Press();
    runner.Step();
    EXPECT_FALSE(BackpackHoldsGold());
    EXPECT_EQ(stats->CurrentHealth(), stats->MaxHealth());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "BaseHomeAndWorldMap");
}

TEST_F(ExpeditionOutcomeTest, DeathOnAnOrdinaryMapKeepsTheBackpack) {
    Enter("CalmMap");
    stats->TakeDamage(100);
    ui->deathPanelConfirmButton->Press();
    runner.Step();
    // Differs from the high-risk test only in the map entered, so the kept item is due to the
    // map's name.
    EXPECT_TRUE(BackpackHoldsGold());
    EXPECT_TRUE(Log::Contains("当前地图 'CalmMap' 是普通地图，保留背包。"));
}

TEST_F(ExpeditionOutcomeTest, WhileDeadNoFlashNoSecondPanelAndNoExtraction) {
    Enter("CalmMap");
    stats->TakeDamage(100);
    // Clears whatever the fatal hit left on the overlay, so a new flash would show up as a value
    // other than zero.
    ui->hurtEffectCanvasGroup->alpha = 0.0f;
    // Gives the statistics 10 health again without telling the interface that the player is alive.
    // The next hit of 5 therefore really does damage, and the overlay must stay dark because the
    // interface still counts the player as dead.
    stats->Initialize(stats->Money(), 0, 5, 10);
    stats->TakeDamage(5);
    EXPECT_EQ(ui->hurtEffectCanvasGroup->alpha, 0.0f);
    ui->ShowSettlementPanel();
    EXPECT_FALSE(ui->settlementPanel->activeSelf());
    EXPECT_TRUE(Log::Contains("玩家已死亡，无法打开结算面板。", LogLevel::Warning));
}

TEST_F(ExpeditionOutcomeTest, AnExtractionPointShowsTheSettlementAndConfirmingKeepsTheLoot) {
    Enter("CalmMap");
    GameObject* exit = GameObject::Create("Exit");
    auto* trigger = exit->AddComponent<SceneTrigger>();
    // With this flag the trigger opens the settlement panel, and the trip home waits for the
    // confirm button.
    trigger->isShowSettlementPanelAndToBasement = true;
    trigger->ActivateTrigger();
    EXPECT_TRUE(ui->settlementPanel->activeSelf());
    EXPECT_EQ(ui->settlementPanelValueText->text(), "本局收获: $250");
    ui->settlementPanelConfirmButton->Press();
    runner.Step();
    EXPECT_TRUE(BackpackHoldsGold());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "BaseHomeAndWorldMap");
}

TEST_F(ExpeditionOutcomeTest, ADoorWithoutATargetSceneStaysPut) {
    Enter("CalmMap");
    auto* door = GameObject::Create("Door")->AddComponent<SceneTrigger>();
    // Neither a scene name nor the settlement flag is set, so activation may only log an error
    // that names the object.
    door->ActivateTrigger();
    runner.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "CalmMap");
    EXPECT_TRUE(
        Log::Contains("[SceneTrigger] 物体 'Door' 没有设置要加载的场景名称！", LogLevel::Error));
}

TEST_F(ExpeditionOutcomeTest, TheInterfaceRegistersWithTheDayCounterOnceItExists) {
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    auto* registrar = canvas->gameObject()->AddComponent<PersistentUIRegistrar>();
    runner.Step();
    EXPECT_FALSE(registrar->isRegistered);
    // A scene load without a TimeManager must leave the registrar unregistered, ready to succeed
    // later.
    Enter("CalmMap");
    EXPECT_FALSE(registrar->isRegistered);

    auto* days = GameObject::Create("Days")->AddComponent<TimeManager>();
    runner.Step();
    Enter("RiskyMap");
    EXPECT_TRUE(registrar->isRegistered);
    EXPECT_EQ(days->persistentUICanvasGroup.get(), group);
    // Clearing here limits the count below to the next load, which must pass silently now that
    // registration is done.
    Log::ClearCapture();
    Enter("CalmMap");
    EXPECT_EQ(Log::Count("[PersistentUIRegistrar]"), 0);
}

}  // namespace
}  // namespace satchel
