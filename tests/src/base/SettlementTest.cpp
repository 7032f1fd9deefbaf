/*
 * Checks the settlement shown on day thirty: when its panel appears, how money, contribution and
 * stored goods become a score, how the safe box pages on disk are added up, and which grade
 * picture is chosen. SetUp wires a controller and its panel so that both survive scene loads, and
 * gives it a catalogue of two priced items. Tests then either set the day and load the home scene,
 * or write page files into the data folder and call the calculation directly.
 */
#include <ostream>

#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "src/base/Day29SettlementController.h"
#include "src/inventory/ItemDatabase.h"
#include "tests/src/base/BaseFixture.h"

namespace satchel {
namespace {

class SettlementTest : public BaseFixture {
protected:
    void SetUp() override {
        BaseFixture::SetUp();
        // The prices 500 and 7 are far enough apart that a total tells how many of each item were
        // counted.
        auto vase = MakeItemData("Vase", 2, 1);
        vase->value = 500;
        auto coin = MakeItemData("Coin", 1, 1);
        coin->value = 7;
        catalogue.allItems = {vase, coin};
        catalogue.OnEnable();
        // The panel outlives the test's scene loads, as the home base's does its own load.
        GameObject* panel = GameObject::CreateWith<RectTransform>("SettlementPanel");
        DontDestroyOnLoad(panel);
        // The controller must survive the load as well, since the tests go on using the pointer to
        // it afterwards.
        GameObject* judge = GameObject::Create("Settlement");
        DontDestroyOnLoad(judge);
        settlement = judge->AddComponent<Day29SettlementController>();
        settlement->settlementPanel = panel;
        settlement->itemDatabase = &catalogue;
        // Both texts are children of the panel, so they are carried across scene loads together
        // with it.
        settlement->scoreText = GameObject::CreateWith<RectTransform>("Score", panel->transform())
                                    ->AddComponent<Text>();
        settlement->moneyText = GameObject::CreateWith<RectTransform>("Money", panel->transform())
                                    ->AddComponent<Text>();
        runner.Step();
    }
    // Page 2 becomes safebox-data-page2.json. A failed write ends only this helper, as a fatal
    // check does not leave the calling test, but the test is still marked as failed.
    void WritePage(int index, const std::string& text) {
        ASSERT_TRUE(
            Files::WriteAll(folder / ("safebox-data-page" + std::to_string(index) + ".json"), text)
                .Ok());
    }
    // The day is set before the load, because the panel's visibility is decided when the scene
    // loads; the frame that follows lets the load take effect.
    void LoadHomeOnDay(int day) {
        days->currentDay = day;
        SceneManager::LoadScene("BaseHomeAndWorldMap");
        runner.Step();
    }

    ItemDatabase catalogue;
    Day29SettlementController* settlement = nullptr;
};

TEST_F(SettlementTest, ThePanelShowsOnlyWhenASceneLoadsOnDayThirty) {
    // Day 31 shows that the panel needs exactly day 30 and not a later one. Day 30 comes last so
    // that the panel is open when the money text is read.
    for (int day : {29, 31, 30}) {
        LoadHomeOnDay(day);
        EXPECT_EQ(settlement->settlementPanel->activeSelf(), day == 30) << "day " << day;
    }
    EXPECT_EQ(settlement->moneyText->text(), "当前资金: <color=#FFD700>2,000</color>");
}

// Input and expected result of one score; the stored value is wider than int, as the method takes
// the worth of the whole safe box there.
struct ScoreCase {
    const char* name;
    int money;
    int contribution;
    long long stored;
    int score;
};
void PrintTo(const ScoreCase& c, std::ostream* out) {
    *out << c.name;
}

class SettlementScoreTest : public SettlementTest,
                            public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(SettlementScoreTest, TheScoreWeighsWealthAgainstContribution) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(settlement->CalculateAssessmentScore(c.money, c.contribution, c.stored), c.score);
}

// Stored value of 30,000,000 scores 70 with no money and no contribution, so it counts like cash.
// Large amounts of both money and contribution stop at 100, and a debt of 2,000,000 stops at 0
// instead of going negative. The lambda turns the case names into test names, so they must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettlementScoreTest,
    ::testing::Values(ScoreCase{"HalfGoesToEven", 1500000, 1000, 0, 18},
                      ScoreCase{"BothSharesCapped", 40000000, 5000, 0, 100},
                      ScoreCase{"StoredValueCountsAsWealth", 0, 0, 30000000, 70},
                      ScoreCase{"DebtScoresZero", -2000000, 0, 0, 0}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST_F(SettlementTest, StoredItemsCountOncePerCopyAcrossThePagesThatExist) {
    // Two vases, one of them turned, count 500 each, since turning does not change the price. With
    // the coin on page 2 that makes 500 + 500 + 7 = 1007, and Ghost, which the catalogue lacks,
    // adds nothing.
    WritePage(0,
              R"({"items": [{"itemName": "Vase", "positionX": 0, "positionY": 0, "isRotated": true},
                               {"itemName": "Vase", "positionX": 2, "positionY": 0, "isRotated": false}]})");
    WritePage(
        2, R"({"items": [{"itemName": "Coin", "positionX": 0, "positionY": 0, "isRotated": false},
                               {"itemName": "Ghost", "positionX": 1, "positionY": 0, "isRotated": false}]})");
    EXPECT_EQ(settlement->CalculateTotalSafeBoxValue(), 1007);
    // Page 1 was not written, and a page that does not exist is no reason for a warning.
    EXPECT_EQ(Log::Count("读取仓库页面"), 0);
}

TEST_F(SettlementTest, AnUnreadablePageIsNamedAndTheOthersStillCount) {
    WritePage(1, "not a page");
    WritePage(
        3,
        R"({"items": [{"itemName": "Coin", "positionX": 0, "positionY": 0, "isRotated": false}]})");
    // The broken page 1 adds nothing, and the loop still reaches page 3 with its coin worth 7.
    EXPECT_EQ(settlement->CalculateTotalSafeBoxValue(), 7);
    EXPECT_TRUE(Log::Contains("读取仓库页面 1 失败: ", LogLevel::Warning));
}

TEST_F(SettlementTest, TheGradePictureIsTheThirdWhenThereAreThree) {
    // With two pictures in the list the image keeps the one it was given; once a third is added,
    // the same score of 50 selects that third entry.
    settlement->gradeImage = Panel("Grade")->AddComponent<Image>();
    settlement->gradeImage->sprite = "art/given.png";
    settlement->gradeSprites = {"art/a.png", "art/b.png"};
    settlement->UpdateGradeImage(50);
    EXPECT_EQ(settlement->gradeImage->sprite, "art/given.png");
    settlement->gradeSprites.push_back("art/c.png");
    settlement->UpdateGradeImage(50);
    EXPECT_EQ(settlement->gradeImage->sprite, "art/c.png");
}

}  // namespace
}  // namespace satchel
