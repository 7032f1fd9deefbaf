/*
 * Plays the depot expedition through scripted clicks and key taps and checks the state of the
 * world afterwards. A shared fixture keeps the data folder and the steps for entering the map and
 * standing before a chest. The seeded cases load the map directly and walk it to the exit. The
 * others begin at the home scene, and one of them carries the digits read off the radio's text
 * through the world map to the safe box keypad. Random seeds and the clock have to be set before
 * the scene that depends on them is loaded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/ManualClock.h"
#include "engine/ui/Text.h"
#include "src/containers/ChestController.h"
#include "src/containers/SafeBoxPasswordManager.h"
#include "src/game/PlayerUIManager.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/monsters/MonsterController.h"
#include "src/props/DeadEndPlacer.h"
#include "tests/engine/io/TemporaryFolder.h"
#include "tests/scenes/ExpeditionFixture.h"
#include "tests/scenes/MazeWalker.h"

namespace satchel {
namespace {

struct SeedCase {
    const char* name;
    std::uint32_t seed;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SeedCase; failures then show the case's name instead of its raw bytes.
void PrintTo(const SeedCase& c, std::ostream* out) {
    *out << c.name;
}

// The flooded depot of one seed, the avatar at its entrance and the map's monsters gone:
// they wander into the way and block a step like a wall.
class Expedition03Test : public testing::ExpeditionFixture<UnifiedMazeGenerator> {
protected:
    // The data folder and the seed come before Enter, because loading the scene is what uses them.
    void EnterWithSeed(std::uint32_t seed) {
        ASSERT_TRUE(folder.InstallAsDataFolder());
        Random::InitState(seed);
        Enter("Expedition03");
        // A fatal assertion inside Enter returns only from Enter, so it is checked here before the
        // scene's objects are used.
        if (HasFatalFailure()) return;
        for (MonsterController* monster : FindObjectsOfType<MonsterController>())
            DestroyImmediate(monster->gameObject());
        runner.Step(3);
    }
    /// Walks to the cell before the chest standing in a dead end and turns to face it.
    bool GoTo(MazeWalker& walker, const ChestController& chest) const {
        Vec2Int cell = maze->WorldToGridPosition(chest.transform()->position());
        // The direction leads from the dead end to its one open neighbour. For a chest at (4, 7)
        // with open (0, -1), the avatar walks to (4, 6) and faces (0, 1), back at the chest.
        Vec2Int open = maze->GetDeadOpenDirection(cell);
        if (!walker.WalkTo(cell + open)) return false;
        walker.Face({-open.x, -open.y});
        return walker.Heading() == Vec2Int{-open.x, -open.y};
    }

    // Being a fixture member, it outlives the test body, and each test gets its own.
    TemporaryFolder folder;
};

class Expedition03SeedTest : public Expedition03Test,
                             public ::testing::WithParamInterface<SeedCase> {
protected:
    void SetUp() override { EnterWithSeed(GetParam().seed); }
};

TEST_P(Expedition03SeedTest, TheDepotIsFurnishedAndItsExtractionPointIsReached) {
    // Looks at what was logged while the map was built, so it has to run before the capture is
    // cleared further down.
    for (const LogEntry& line : Log::captured())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    // Crates and lockers of the depot's own tables, and one safe box on the code of the day
    // deep in the store.
    std::set<std::string> kinds;
    for (ChestController* chest : FindObjectsOfType<ChestController>()) {
        EXPECT_FALSE(chest->lootTable.empty()) << chest->gameObject()->name;
        if (!chest->isSafeBox) kinds.insert(chest->chestDisplayName);
    }
    EXPECT_TRUE(kinds.contains("物资箱"));
    EXPECT_TRUE(kinds <= (std::set<std::string>{"物资箱", "工具柜"}));
    auto* placer = FindObjectOfType<DeadEndPlacer>();
    ASSERT_TRUE(placer && placer->placed);
    auto* safeBox = placer->placed->GetComponent<ChestController>();
    ASSERT_TRUE(safeBox && safeBox->isSafeBox);
    EXPECT_TRUE(safeBox->useTimeBasedPassword);
    Vec2Int box = maze->WorldToGridPosition(safeBox->transform()->position());
    // Distance in grid steps along both axes, ignoring walls: 8 across and 8 up is just enough.
    // Cell() is where the avatar stands now, so this must be measured before the walk begins.
    EXPECT_GE(std::abs(box.x - Cell().x) + std::abs(box.y - Cell().y), 16);

    // The Grid variant's way runs from the entrance corner to the exit corner.
    ASSERT_EQ(maze->entrance, (Vec2Int{1, 0}));
    // Entrance and exit lie one row outside the maze, at y = 0 and y = height + 1. The walk
    // therefore ends one cell below the exit, at (width, height), and the avatar turns up to face
    // it.
    ASSERT_EQ(maze->exit, (Vec2Int{maze->width, maze->height + 1}));
    MazeWalker walker(runner, *player, *maze, maze->mazeGrid);
    ASSERT_TRUE(walker.WalkTo(maze->exit + Vec2Int::down()));
    walker.Face(Vec2Int::up());
    EXPECT_TRUE(MinimapShowsTheAvatar());
    // Drops earlier lines so that the settlement message can only come from the key press that
    // follows.
    Log::ClearCapture();
    walker.Tap(Key::F);
    EXPECT_TRUE(Log::ContainsAny("触发结算面板"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Expedition03SeedTest,
                         ::testing::Values(SeedCase{"Seed1", 1}, SeedCase{"Seed7", 7},
                                           SeedCase{"Seed42", 42}, SeedCase{"Seed2024", 2024}),
                         [](const ::testing::TestParamInfo<SeedCase>& info) {
                             // The name becomes the end of the test's full name, so it must be
                             // unique and hold only letters and digits.
                             return std::string(info.param.name);
                         });

// The six digits of the radio's broadcast, read off its big middle line.
std::string DigitsOnTheRadio(const std::string& broadcast) {
    size_t line = broadcast.find("<size=");
    std::string digits;
    // Starts after the colour tag that follows the size tag, so digits inside the tags are not
    // collected: "<size=60><color=#111>12 34 56</color>" gives "123456". If a tag is missing, npos
    // + 1 wraps to 0 and the text is read from its start, which is why the caller checks the
    // length.
    for (size_t at = broadcast.find('>', broadcast.find("<color", line)) + 1;
         at < broadcast.size() && broadcast[at] != '<'; ++at) {
        if (broadcast[at] >= '0' && broadcast[at] <= '9') digits += broadcast[at];
    }
    return digits;
}

// Relies on the digit keys being consecutive in the enum: '7' is Digit0 + 7. The argument must be
// a decimal digit.
Key DigitKey(char digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (digit - '0'));
}

class Expedition03CodeTest : public Expedition03Test {
protected:
    // The installed clock is a local of the test body. TearDown also runs after an ASSERT has left
    // the body early, so the pointer to it never reaches the next test.
    void TearDown() override { Clock::Install(nullptr); }
};

TEST_F(Expedition03CodeTest, TheCodeTheHomeRadioReadsOutOpensTheDepotSafeBoxThatDay) {
    // One clock, installed before any scene loads, keeps the broadcast and the safe box on the
    // same day.
    ManualClock clock(DateTime::FromParts(2026, 3, 14, 18, 0, 0));
    Clock::Install(&clock);
    StartWithShippedContent();
    ASSERT_TRUE(folder.InstallAsDataFolder());
    ASSERT_TRUE(SceneManager::LoadSceneNow("BaseHomeAndWorldMap"));
    EventSystem::Get();
    runner.Step(3);
    PlayInputLines(runner, "wait 1\nclick RadioButton\nwait 0.5\n");
    auto* broadcast = GameObject::Find("RadioBroadcastText");
    ASSERT_NE(broadcast, nullptr);
    // Kept as text, so a leading zero is still typed on the keypad.
    const std::string code = DigitsOnTheRadio(broadcast->GetComponent<Text>()->text());
    ASSERT_EQ(code.size(), 6u) << broadcast->GetComponent<Text>()->text();
    PlayInputLines(runner, "click RadioCloseButton\nwait 0.5\n");
    EXPECT_FALSE(broadcast->activeInHierarchy());

    // Off to the depot the way a player goes: its marker on the world map, then departure.
    Random::InitState(5);
    PlayInputLines(runner, "click Expedition03Destination\nwait 0.5\nclick DepartButton\n");
    // The player is looked up again on each check because the scene changes meanwhile; the null
    // test guards the read of positionInitialized. The maze is fetched only once the new scene is
    // active.
    ASSERT_TRUE(runner.RunUntil(
        [&] {
            player = FindObjectOfType<PlayerController>();
            return SceneManager::GetActiveScene().name == "Expedition03" && player &&
                   player->positionInitialized;
        },
        10.0f));
    maze = FindObjectOfType<UnifiedMazeGenerator>();
    for (MonsterController* monster : FindObjectsOfType<MonsterController>())
        DestroyImmediate(monster->gameObject());
    runner.Step(3);
    auto* placer = FindObjectOfType<DeadEndPlacer>();
    ASSERT_TRUE(placer && placer->placed);
    auto* safeBox = placer->placed->GetComponent<ChestController>();
    MazeWalker walker(runner, *player, *maze, maze->mazeGrid);
    ASSERT_TRUE(GoTo(walker, *safeBox));
    walker.Tap(Key::F);
    auto* keypad = FindObjectOfType<SafeBoxPasswordManager>();
    ASSERT_TRUE(keypad->isInputActive);
    for (char digit : code) walker.Tap(DigitKey(digit));
    walker.Tap(Key::Return);
    EXPECT_TRUE(safeBox->isUnlocked);
    // The code must not leak into the log, neither from the broadcast nor from the typing.
    for (const LogEntry& line : Log::captured())
        EXPECT_EQ(line.text.find(code), std::string::npos) << line.text;
}

TEST_F(Expedition03CodeTest, TheWorldMapOffersTheDepotAtItsCostAndItKeepsTheBackpackOnDeath) {
    StartWithShippedContent();
    ASSERT_TRUE(folder.InstallAsDataFolder());
    ASSERT_TRUE(SceneManager::LoadSceneNow("BaseHomeAndWorldMap"));
    EventSystem::Get();
    runner.Step(3);
    PlayInputLines(runner, "wait 1\nclick Expedition03Destination\nwait 0.5\n");
    // What a label shows: nothing when it is hidden.
    auto text = [](const char* name) {
        GameObject* label = GameObject::Find(name);
        return label ? label->GetComponent<Text>()->text() : std::string();
    };
    EXPECT_EQ(text("CostText"), "体力消耗: 3");
    EXPECT_NE(text("DestinationText").find("地下仓库"), std::string::npos);
    EXPECT_EQ(text("RiskText"), "");
    auto* outcome = FindObjectOfType<PlayerUIManager>(true);
    ASSERT_NE(outcome, nullptr);
    // No death is played here: the backpack rule is checked through this list, which must name
    // Expedition02 alone. Adding the depot to it would fail the test.
    EXPECT_EQ(outcome->highRiskMapNames, std::vector<std::string>{"Expedition02"});
}

}  // namespace
}  // namespace satchel
