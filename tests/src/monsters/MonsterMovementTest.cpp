// Patrolling the maze's path and wandering cell by cell.

#include "src/maze/UnifiedMazeGenerator.h"
#include "src/monsters/EnemyAI.h"
#include "tests/src/monsters/MonsterFixture.h"

namespace satchel {
namespace {

using testing::MonsterFixture;

// Drives path-following monsters over a hand-made list of cells, so each test knows which index
// and world position to expect.
class PatrolTest : public MonsterFixture {
protected:
    // A maze that is never generated, holding a hand-made path for monsters.
    UnifiedMazeGenerator* MazeWithPath(std::vector<Vec2Int> path) {
        maze = GameObject::Create("Maze")->AddComponent<UnifiedMazeGenerator>();
        // Has to be set before the first step, or the generator could build its own maze in place
        // of the hand-made path.
        maze->generateOnStart = false;
        maze->solutionPathForMonsters = std::move(path);
        return maze;
    }
    // The path indices the patroller walks to, in order.
    std::vector<int> Walk(int steps) {
        // Watches currentPathIndex frame by frame and records each change. If the run ends before
        // enough changes were seen, the list comes back short and the caller's comparison fails.
        std::vector<int> visited;
        int last = monster->currentPathIndex;
        runner.RunUntil([&] {
            if (monster->currentPathIndex != last)
                visited.push_back(last = monster->currentPathIndex);
            return static_cast<int>(visited.size()) == steps;
        });
        return visited;
    }
    UnifiedMazeGenerator* maze = nullptr;
};

TEST_F(PatrolTest, WalksToTheEndOfThePathAndTurnsBack) {
    std::vector<Vec2Int> path{{3, 3}, {3, 4}, {4, 4}, {5, 4}, {5, 5}};
    MazeWithPath(path);
    // The spawn point is irrelevant here: Initialize moves the monster to the given cell, {5, 5},
    // which is index 4, the end of the path.
    SpawnMonster({0, 0, 0})->Initialize(maze, {5, 5});
    EXPECT_EQ(monster->currentPathIndex, 4);
    EXPECT_EQ(monster->transform()->position(), maze->GridToWorldPosition({5, 5}));
    // From index 4 the walk runs down to 0, then turns and climbs again. The end cell is not
    // visited twice in a row.
    EXPECT_EQ(Walk(6), (std::vector<int>{3, 2, 1, 0, 1, 2}));
    // The index can change while the body is still moving, so the last step is allowed to finish
    // before the position is compared with path[2].
    runner.RunUntil([&] { return !monster->isPatrolling; });
    EXPECT_EQ(monster->transform()->position(), maze->GridToWorldPosition(path[2]));
}

// The monster starts at path[0] and is killed one frame into its step to path[1]. The body must
// survive that step, and the chest must appear at path[1], not at some point between the cells.
TEST_F(PatrolTest, KilledMidStepItFinishesTheStepAndDiesBeforeTheNext) {
    std::vector<Vec2Int> path{{3, 3}, {3, 4}, {3, 5}};
    MazeWithPath(path);
    SpawnMonster({0, 0, 0})->Initialize(maze, {3, 3});
    health->deadbodyChestTemplate = testing::BodyChest();
    // A Ref turns false once its object is destroyed, so it can be tested after the monster is
    // gone, where the plain pointer could not.
    Ref<GameObject> alive = monster->gameObject();
    runner.RunUntil([&] { return monster->isPatrolling; });
    runner.Step();
    health->TakeDamage(100);
    // A frame after the fatal damage the step is still running, which makes this the moment when a
    // premature removal would show.
    runner.Step();
    ASSERT_TRUE(alive) << "removed in the middle of its step";
    ASSERT_TRUE(runner.RunUntil([&] { return !alive; }, 1.0f));
    GameObject* chest = GameObject::FindWithTag("deadbody_chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->transform()->position(), maze->GridToWorldPosition(path[1]));
}

TEST_F(PatrolTest, OneCellOrEmptyPathNeverMoves) {
    for (const std::vector<Vec2Int>& path :
         {std::vector<Vec2Int>{{6, 6}}, std::vector<Vec2Int>{}}) {
        // Both paths run in one test body, so the fixture is set up again for each one and no
        // monster or maze is carried over.
        SetUp();
        MazeWithPath(path);
        SpawnMonster({0, 0, 0})->Initialize(maze, {6, 6});
        Vec3 start = monster->transform()->position();
        // Long enough for a patroller with somewhere to go to have set off, so an unchanged
        // position means that it found no next cell.
        runner.RunFor(3.5f);
        EXPECT_EQ(monster->transform()->position(), start) << path.size() << " cells";
        EXPECT_EQ(monster->currentPathIndex, 0);
    }
}

TEST(NearestPathIndexTest, PicksTheClosestCellAndTheLowestIndexOnTies) {
    std::vector<Vec2Int> path{{0, 0}, {2, 0}, {4, 0}};
    // Squared distances from {4, 1} are 17, 5 and 1, so index 2 wins.
    EXPECT_EQ(MonsterController::NearestPathIndex(path, {4, 1}), 2);
    // {1, 0} is one unit from both index 0 and index 1, and the lower index is kept. The empty
    // path below also gives 0, so a caller must check for an empty path before using the result as
    // an index.
    EXPECT_EQ(MonsterController::NearestPathIndex(path, {1, 0}), 0);
    EXPECT_EQ(MonsterController::NearestPathIndex({}, {1, 0}), 0);
}

// The room-and-corridor levels keep no path for monsters.
class RoomLevel : public BaseMazeGenerator {
public:
    // Ready from the start, so a monster given this level has nothing to wait for.
    bool IsMazeReady() const override { return true; }
    Vec3 GetPlayerSpawnPosition() const override { return {}; }
    // Grid x and y become world x and z, one unit per cell, so cell {1, 1} lies at (1, 0, 1).
    Vec3 GridToWorldPosition(Vec2Int p) const override {
        return {static_cast<float>(p.x), 0, static_cast<float>(p.y)};
    }
    Vec2Int WorldToGridPosition(Vec3) const override { return {}; }
    // This name appears in the warning that the test below compares word for word.
    std::string KindName() const override { return "RoomCorridorMazeGenerator"; }
    std::optional<std::vector<Vec2Int>> FindPathFromPosition(Vec2Int) const override {
        return std::nullopt;
    }
};

// A monster set to patrol is handed a level without a path. It must warn, switch to free wandering
// and take the cell given to Initialize as its first wander target, although it was spawned at (5,
// 0, 5).
TEST_F(MonsterFixture, PatrollerOnARoomLevelWandersInstead) {
    Build({"...", ".M.", "..."});
    auto* rooms = GameObject::Create("Rooms")->AddComponent<RoomLevel>();
    SpawnMonster({5, 0, 5})->Initialize(rooms, {1, 1});
    EXPECT_TRUE(Log::Contains(
        "怪物 Monster 的AI模式 'PatrolMazePath' 无法用于 RoomCorridorMazeGenerator。已自动切换到 "
        "'WanderFreely'。",
        LogLevel::Warning));
    EXPECT_EQ(monster->aiBehavior, AIBehavior::WanderFreely);
    EXPECT_EQ(monster->wanderTargetGridPos, (Vec3{1, 0, 1}));
    // The direction is left open because the floor is free on all four sides; only standing still
    // would be wrong.
    EXPECT_NE(NextStep(), Vec3::zero());
}

// Walls stand ahead and on both sides, so the only possible step is back, and the outcome does not
// depend on any random choice.
TEST_F(MonsterFixture, FourWayWandererInADeadEndTakesTheOneWayOut) {
    Build({"###", "#M#", "#.#", "#.#"});
    SpawnWanderer(/*walkToEnd=*/false);
    EXPECT_EQ(NextStep(), Vec3::back());
    EXPECT_EQ(monster->transform()->position(), monsterCell + Vec3::back());
}

TEST_F(MonsterFixture, WalkToEndGoesStraightWhileItCanThenTurns) {
    Build({"#####", "#...#", "#.###", "#.###", "#M###", "#####"});
    SpawnWanderer(/*walkToEnd=*/true);
    // Three open cells lie ahead of the monster in its column, so three steps go forward before
    // the wall of the top row stops it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(NextStep(), Vec3::forward()) << "step " << i;
    Vec3 turn = NextStep();
    // In the corner the way right and the way back are both open. The choice between them is not
    // fixed, so either passes.
    EXPECT_TRUE(turn == Vec3::right() || turn == Vec3::back()) << turn.x << "," << turn.z;
    EXPECT_TRUE(Log::Contains("(WalkToEnd) 撞墙/悬崖，开始寻找新方向..."));
}

// Each decision without a way out raises the stuck count and turns the monster by 180 degrees.
// Counts 1 to 3 only warn; the fourth destroys it.
TEST_F(MonsterFixture, BoxedInWandererTurnsThreeTimesThenIsRemoved) {
    Build({"###", "#M#", "###"});
    SpawnWanderer(/*walkToEnd=*/false);
    Ref<GameObject> body = monster->gameObject();
    for (int count = 1; count <= 3; ++count) {
        NextStep();
        EXPECT_TRUE(Log::Contains(
            "<color=red>[AI:Monster]</color> 卡死检测: " + std::to_string(count) + "/4",
            LogLevel::Warning));
        // Half turns from 0 give 180, 0 and 180, so odd counts face backwards and even counts face
        // forwards.
        EXPECT_FLOAT_EQ(monster->wanderTargetRotation.y, count % 2 == 1 ? 180.0f : 0.0f);
    }
    // Leaves time for the fourth decision. NextStep is not used here because the monster is gone
    // afterwards.
    runner.RunFor(1.1f);
    EXPECT_FALSE(body);
    EXPECT_TRUE(Log::Contains("判定为卡死，执行销毁！", LogLevel::Error));
}

TEST_F(MonsterFixture, OneMoveBetweenBoxedInDecisionsResetsTheCount) {
    Build({"#.#", "#M#", "###"});
    // Fills the only open cell, the one ahead at z = 2, so the monster starts boxed in on all
    // sides.
    GameObject* gate = Box("Gate", {1, 0, 2}, {0.96f, 1, 0.96f});
    SpawnWanderer(/*walkToEnd=*/false);
    NextStep();
    NextStep();
    EXPECT_EQ(monster->currentStuckCount, 2);
    // Removed at once, so its collider is already gone when the next decision looks for a way.
    DestroyImmediate(gate);
    EXPECT_EQ(NextStep(), Vec3::forward());
    // One successful move clears the count completely, so only decisions that fail in a row lead
    // to removal.
    EXPECT_EQ(monster->currentStuckCount, 0);
}

// The player stands in the only open neighbouring cell. The monster must step there anyway, so its
// obstacle check has to leave the player out.
TEST_F(MonsterFixture, ThePlayerAheadIsNoWallForAMonster) {
    Build({"###", "#P#", "#M#", "###"});
    SpawnWanderer(/*walkToEnd=*/false)->detectionLayerMask = 0;
    EXPECT_EQ(NextStep(), Vec3::forward());
}

// Same map as the test above, but EnemyAI counts the player as an obstacle: it keeps its target
// cell and only turns round to 180 degrees.
TEST_F(MonsterFixture, ThePlayerAheadBlocksTheCorridorWalker) {
    Build({"###", "#P#", "#M#", "###"});
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition(monsterCell);
    auto* walker = go->AddComponent<EnemyAI>();
    runner.RunFor(1.2f);
    EXPECT_EQ(walker->targetGridPos, monsterCell);
    EXPECT_FLOAT_EQ(walker->targetRotation.y, 180.0f);
    EXPECT_TRUE(Log::Contains("被困住了！无路可走，原地转身。"));
}

// The walker faces the closed end at first. It has to turn to 180 degrees and aim one cell back,
// and the facing is read only once it is at rest, when the turn is complete.
TEST_F(MonsterFixture, CorridorWalkerInADeadEndTurnsToTheWayOutAndWalks) {
    Build({"###", "#M#", "#.#", "#.#"});
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition(monsterCell);
    auto* walker = go->AddComponent<EnemyAI>();
    walker->walkToEndOfPath = true;
    runner.RunFor(1.2f);
    EXPECT_EQ(walker->targetGridPos, monsterCell + Vec3::back());
    EXPECT_TRUE(runner.RunUntil([&] { return walker->AtRest(); }));
    EXPECT_NEAR(go->transform()->eulerAngles().y, 180.0f, 0.01f);
}

}  // namespace
}  // namespace satchel
