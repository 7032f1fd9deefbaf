#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/maze/DoorController.h"
#include "src/maze/RoomAndCorridorGenerator.h"
#include "src/monsters/MonsterController.h"
#include "tests/scenes/ExpeditionFixture.h"
#include "tests/scenes/MazeWalker.h"

namespace satchel {
namespace {

struct ExitCase {
    const char* name;
    size_t exit;  // index into the level's exits
};
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

// The room map, the avatar standing at the entrance.
class Expedition02WalkTest : public testing::ExpeditionFixture<RoomAndCorridorGenerator>,
                             public ::testing::WithParamInterface<ExitCase> {
protected:
    void SetUp() override {
        Enter("Expedition02");
        if (HasFatalFailure()) return;
        // Monsters wander into the way and block a step like a wall: this walk is about doors.
        for (MonsterController* monster : FindObjectsOfType<MonsterController>())
            DestroyImmediate(monster->gameObject());
        runner.Step(3);
    }
    int OpenDoors() const {
        int open = 0;
        for (DoorController* door : FindObjectsOfType<DoorController>()) open += door->isOpen;
        return open;
    }
};

TEST_P(Expedition02WalkTest, APlayerWalksFromTheEntranceThroughDoorsToAnExtractionPoint) {
    ASSERT_EQ(maze->exitGridPositions.size(), 2u);
    ASSERT_EQ(Cell(), maze->entranceGridPos);
    const Vec2Int exit = maze->exitGridPositions[GetParam().exit];
    MazeWalker walker(runner, *player, *maze, maze->mazeGrid);
    // Up to the cell before the extraction point, from whichever side the way comes.
    bool arrived = false;
    for (Vec2Int side : {Vec2Int::up(), Vec2Int::right(), Vec2Int::down(), Vec2Int::left()}) {
        if (!arrived && walker.WalkTo(exit + side)) {
            walker.Face({-side.x, -side.y});
            arrived = true;
        }
    }
    ASSERT_TRUE(arrived) << "the exit cannot be reached";
    // The map's level is the same on every run, and both ways lead through closed doors.
    EXPECT_GT(OpenDoors(), 0);
    Log::ClearCapture();
    walker.Tap(Key::F);
    // The use ray reaches the extraction point from the cell before it, which settles the
    // expedition.
    EXPECT_TRUE(Log::ContainsAny("射线命中了一个带'SceneTrigger'标签的物体: Exit"));
    EXPECT_TRUE(Log::ContainsAny("触发结算面板"));
}

INSTANTIATE_TEST_SUITE_P(Exits, Expedition02WalkTest,
                         ::testing::Values(ExitCase{"PrimaryExit", 0}, ExitCase{"SecondExit", 1}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace satchel
