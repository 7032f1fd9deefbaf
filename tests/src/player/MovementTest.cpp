/*
 * Moves the player through small text-drawn levels and checks where it ends up, which way it faces
 * and what it logs. Build lays out the level and waits until the player is placed; Tap holds a key
 * for one frame, and Settle runs until the movement is over. Later tests skip Build and set up the
 * scene themselves, to check how the player finds its starting place in a fixed map, a generated
 * maze or a newly loaded scene.
 */
#include "engine/core/Log.h"
#include "src/game/PlayerStats.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "tests/src/player/MovementFixture.h"

namespace satchel {
namespace {

using testing::MovementFixture;

// Tolerates the small float error of a finished tween. Tests that demand an exact landing compare
// with EXPECT_EQ instead.
void ExpectAt(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The player starts at (2, 0, 1), with open floor ahead and on both sides and a wall behind at z =
// 0.
const std::vector<std::string> kCorridor = {
    "#####",
    "#...#",
    "#.P.#",
    "#####",
};

TEST_F(MovementFixture, AStepIsATweenAndPressesDuringItAreIgnored) {
    Build(kCorridor);
    Tap(Key::W);
    EXPECT_FALSE(player->AtRest());
    Tap(Key::W);  // still moving: ignored
    Tap(Key::D);
    Settle();
    ExpectAt(Position(), start + Vec3{0, 0, 1});
    // Still 0 degrees, so the D pressed during the step was dropped, not queued for later.
    ExpectAt(player->targetRotation, {0, 0, 0});
    Tap(Key::E);  // step right, now accepted
    Settle();
    ExpectAt(Position(), start + Vec3{1, 0, 1});
}

// The step goes back into the wall at z = 0. Position and target are compared exactly, so a bounce
// must put the player on the cell centre and leave no remainder that adds up over many bounces.
TEST_F(MovementFixture, AStepIntoAWallBouncesAndEndsExactlyOnTheCellCentre) {
    Build(kCorridor);
    Tap(Key::S);
    EXPECT_TRUE(player->isBouncing);
    EXPECT_TRUE(Log::Contains("前方有障碍物，触发回弹效果！"));
    runner.RunUntil([this] { return !player->isBouncing; });
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(player->targetGridPos, start);
    EXPECT_TRUE(Log::Contains("回弹效果完成，恢复正常移动。"));
}

TEST_F(MovementFixture, ACliffIsRefusedUnlessTheSceneIgnoresCliffs) {
    Build({
        "     ",
        " .P. ",
    });
    Tap(Key::W);
    // The numbers in the message are the step's direction, (0, 0, 1); the refused cell itself is
    // (2, 0, 1).
    EXPECT_TRUE(Log::Contains("<color=red>前方是悬崖 (0.00, 0.00, 1.00)，已阻止移动！</color>"));
    Settle();
    ExpectAt(Position(), start);
    // Uses the name under which Build registers its scene, so the same step onto the empty row is
    // now allowed.
    player->scenesToIgnoreCliffDetection = std::vector<std::string>{"MovementTest"};
    Tap(Key::W);
    Settle();
    ExpectAt(Position(), start + Vec3{0, 0, 1});
}

TEST_F(MovementFixture, GodModeGlidesThroughWallsAtTheTransitionSpeed) {
    Build(kCorridor);
    Tap(Key::G);
    EXPECT_TRUE(player->godMode);
    EXPECT_TRUE(Log::Contains("God Mode: ON"));
    Tap(Key::S);
    runner.RunFor(0.1f);
    // 0.1 seconds at 5 units a second is 0.5. The tolerance also covers the frame spent in Tap,
    // about 0.08 units.
    EXPECT_NEAR(Position().z, start.z - 0.5f, 0.12f);  // 5 units a second
    runner.RunFor(0.5f);
    ExpectAt(Position(), start - Vec3{0, 0, 1});
    // Without smoothing the player jumps to the target within two frames. That target, z = -1, is
    // outside the map, so god mode ignores missing floor as well as walls.
    player->smoothTransition = false;
    Tap(Key::S);
    runner.Step(2);
    ExpectAt(Position(), start - Vec3{0, 0, 2});
}

// The target is first kept as -90, so the turn takes the short way from 0, and is brought into the
// 0 to 360 range only when the turn is done.
TEST_F(MovementFixture, ALeftTurnStoresMinusNinetyThenTwoSeventyOnceSettled) {
    Build(kCorridor);
    Tap(Key::A);
    EXPECT_FLOAT_EQ(player->targetRotation.y, -90.0f);
    Settle();
    EXPECT_FLOAT_EQ(player->targetRotation.y, 270.0f);
    ExpectAt(player->transform()->forward(), {-1, 0, 0});
}

// Two key pairs show the order within a frame. If W used the new facing, the first step would go
// to +x; if E used the old facing of 90 degrees, the second would go to -z, back to the start.
TEST_F(MovementFixture, TurnAndStepInOneFrameUseTheDirectionsFromBeforeAndAfterTheTurn) {
    Build(kCorridor);
    Input::PressKey(Key::D);
    Input::PressKey(Key::W);
    runner.Step();
    Input::ReleaseKey(Key::D);
    Input::ReleaseKey(Key::W);
    Settle();
    ExpectAt(Position(), start + Vec3{0, 0, 1});  // forward from before the turn
    Input::PressKey(Key::A);
    Input::PressKey(Key::E);
    runner.Step();
    Input::ReleaseKey(Key::A);
    Input::ReleaseKey(Key::E);
    Settle();
    ExpectAt(Position(), start + Vec3{1, 0, 1});  // right after turning back to 0 degrees
}

TEST_F(MovementFixture, OnScreenButtonsStepAlongTheTransformsAxes) {
    Build(kCorridor);
    player->MoveRight();
    Settle();
    ExpectAt(Position(), start + Vec3{1, 0, 0});
    player->RotateLeft();
    Settle();
    // After the left turn, forward is -x, so this step undoes the earlier step to the right.
    player->MoveForward();  // facing -x now
    Settle();
    ExpectAt(Position(), start);
}

// There is no maze generator here, so the player keeps its scene position and rounds it to the
// grid: 2.4 becomes 2 and 3.6 becomes 4. The target is set after one frame, while the body needs a
// moment to get there.
TEST_F(MovementFixture, AHandMadeMapRoundsTheStartAndSettlesOntoIt) {
    ResetEngineState();
    auto* avatar = GameObject::Create("Player");
    avatar->transform()->SetPosition({2.4f, 0, 3.6f});
    player = avatar->AddComponent<PlayerController>();
    runner.Step();
    EXPECT_TRUE(Log::Contains("固定地图模式：使用场景中的初始位置。"));
    EXPECT_EQ(player->targetGridPos, (Vec3{2, 0, 4}));
    runner.RunFor(0.5f);
    ExpectAt(Position(), {2, 0, 4});
    EXPECT_TRUE(player->positionInitialized);
}

TEST_F(MovementFixture, TheAvatarWaitsForTheMazeAndStandsAtItsSpawn) {
    SceneManager::Register("MazeTest", [] {
        auto* maze = GameObject::Create("Maze")->AddComponent<UnifiedMazeGenerator>();
        maze->width = maze->height = 9;
    });
    SceneManager::LoadSceneNow("MazeTest");
    auto* avatar = GameObject::Create("Player");
    player = avatar->AddComponent<PlayerController>();
    // Assigned before the first step, so the player waits for this maze and does not treat the
    // scene as a fixed map.
    player->mazeGenerator = FindObjectOfType<UnifiedMazeGenerator>();
    ASSERT_TRUE(runner.RunUntil([this] { return player->positionInitialized; }, 1.0f));
    EXPECT_EQ(Position(), player->mazeGenerator->GetPlayerSpawnPosition());
    EXPECT_TRUE(Log::Contains("迷宫生成完毕，玩家位置已设置。"));
}

// The second scene brings a player of its own. Only one may remain, and it must be the original,
// which then arrives again and stays where it is because the new scene has no maze.
TEST_F(MovementFixture, OneAvatarSurvivesSceneLoadsAndReArrives) {
    Build(kCorridor);
    Ref<PlayerController> original(player);
    SceneManager::Register(
        "Second", [] { GameObject::Create("Player copy")->AddComponent<PlayerController>(); });
    SceneManager::LoadScene("Second");
    runner.Step(2);
    ASSERT_TRUE(original);
    EXPECT_EQ(FindObjectsOfType<PlayerController>().size(), 1u);
    EXPECT_TRUE(Log::Contains("新场景中没有找到 UnifiedMazeGenerator，玩家将保持当前位置。",
                              LogLevel::Warning));
    EXPECT_TRUE(original->positionInitialized);
}

TEST_F(MovementFixture, TheTestKeyHurtsThePlayerEvenBeforePlacement) {
    GameObject::Create("Stats")->AddComponent<PlayerStats>();
    auto* avatar = GameObject::Create("Player");
    player = avatar->AddComponent<PlayerController>();
    player->mazeGenerator = GameObject::Create("Maze")->AddComponent<UnifiedMazeGenerator>();
    // The player therefore keeps waiting for its place, yet the test key must already work in that
    // state.
    player->mazeGenerator->SetEnabled(false);  // never ready
    runner.Step();
    Tap(Key::H);
    EXPECT_FALSE(player->positionInitialized);
    EXPECT_EQ(PlayerStats::Instance->CurrentHealth(), 50);
    EXPECT_TRUE(Log::Contains("测试：玩家受到10点伤害"));
}

}  // namespace
}  // namespace satchel
