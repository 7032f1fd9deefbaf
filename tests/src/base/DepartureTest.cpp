/*
 * Follows a departure from the trigger through the confirm panel to the loaded map. The trigger
 * holds the scene, cost and description; opening it shows the panel, and the depart button then
 * either spends the stamina, records it, saves and loads the map, or shows a warning and changes
 * nothing. The fixture wires these parts by hand on top of the base fixture, whose stats, day
 * state and warning panel they share.
 */
#include <ostream>

#include "engine/io/Json.h"
#include "src/base/ExplorationConfirmPanel.h"
#include "src/base/ExplorationTrigger.h"
#include "src/game/LevelLoader.h"
#include "tests/src/base/BaseFixture.h"

namespace satchel {
namespace {

class DepartureTest : public BaseFixture {
protected:
    void SetUp() override {
        // The base has to be set up first, because the warning panel used below comes from it.
        BaseFixture::SetUp();
        GameObject* panel = Panel("DeparturePanel");
        departure = Panel("Departure")->AddComponent<ExplorationConfirmPanel>();
        departure->panelObject = panel;
        departure->costText =
            GameObject::CreateWith<RectTransform>("Cost", panel->transform())->AddComponent<Text>();
        departure->departButton = ButtonUnder(panel, "Depart");
        departure->returnButton = ButtonUnder(panel, "Return");
        departure->warningPanel = warning;
        loader = Panel("Loader")->AddComponent<LevelLoader>();
        // A short minimum keeps the loading well within the one second that ArrivesAtMapA waits.
        loader->minLoadingTime = 0.1f;
        trigger = Panel("ToMapA")->AddComponent<ExplorationTrigger>();
        trigger->sceneNameToLoad = "MapA";
        trigger->staminaCost = 2;
        trigger->locationDescription = "旧矿坑";
        runner.Step();
    }
    void Depart(int stamina, int cost) {
        // Sets the stamina under test while passing the present money back in, so that the balance
        // stays as it was.
        stats->Initialize(stats->Money(), 0, stamina, 60);
        trigger->staminaCost = cost;
        trigger->TriggerExploration();
        departure->departButton->Press();
    }
    bool ArrivesAtMapA() {
        // Gives up after one second, so a refused departure is only confirmed once that whole time
        // has passed without the map loading.
        return runner.RunUntil([] { return SceneManager::GetActiveScene().name == "MapA"; }, 1.0f);
    }

    ExplorationConfirmPanel* departure = nullptr;
    LevelLoader* loader = nullptr;
    ExplorationTrigger* trigger = nullptr;
};

TEST_F(DepartureTest, DepartingSpendsTheCostRecordsItSavesAndLoadsTheMap) {
    trigger->TriggerExploration();
    EXPECT_TRUE(departure->panelObject->activeSelf());
    EXPECT_EQ(departure->costText->text(), "体力消耗: 2");
    departure->departButton->Press();
    EXPECT_FALSE(departure->panelObject->activeSelf());
    // Starts from 5 stamina: 5 - 2 = 3, and the same value must be in the save, so spending comes
    // before saving.
    EXPECT_EQ(stats->Stamina(), 3);
    EXPECT_EQ(days->staminaSpentToday, 2);
    Result<nlohmann::ordered_json> saved = Json::ReadFile(saves->GetSaveFilePath());
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Value()["stamina"], 3);
    EXPECT_TRUE(ArrivesAtMapA());
}

// One pairing of stamina and cost, with whether the departure should go through.
struct CostCase {
    const char* name;
    int stamina;
    int cost;
    bool departs;
};
void PrintTo(const CostCase& c, std::ostream* out) {
    *out << c.name;
}

class DepartureCostTest : public DepartureTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(DepartureCostTest, DepartureNeedsAtLeastTheCost) {
    const CostCase& c = GetParam();
    Depart(c.stamina, c.cost);
    EXPECT_EQ(stats->Stamina(), c.departs ? c.stamina - c.cost : c.stamina);
    // Compares two truth values: the warning must show exactly when the departure is refused. The
    // panel closes in both cases.
    EXPECT_EQ(WarningText() == "体力不足，无法出发！", !c.departs);
    EXPECT_FALSE(departure->panelObject->activeSelf());
    EXPECT_EQ(ArrivesAtMapA(), c.departs);
}

// The cases sit on the edges of the rule. Stamina equal to the cost is enough, and a free trip is
// allowed even at -3, where a plain test of stamina against cost would refuse it.
INSTANTIATE_TEST_SUITE_P(Cases, DepartureCostTest,
                         ::testing::Values(CostCase{"EqualStaminaIsEnough", 2, 2, true},
                                           CostCase{"TooLittleStamina", 1, 2, false},
                                           CostCase{"FreeWithNegativeStamina", -3, 0, true}),
                         [](const ::testing::TestParamInfo<CostCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DepartureTest, ReturningClosesThePanelAndTheNextOpeningIsFresh) {
    // With no animation the panel closes during the press, so it can be checked without stepping
    // frames.
    departure->closeAnimation.closeAnimType = PanelCloseAnimationType::None;
    trigger->TriggerExploration();
    departure->returnButton->Press();
    EXPECT_FALSE(departure->panelObject->activeSelf());
    trigger->TriggerExploration();
    EXPECT_TRUE(departure->returnButton->interactable);
    EXPECT_EQ(stats->Stamina(), 5);
}

}  // namespace
}  // namespace satchel
