#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "src/maze/DoorController.h"
#include "src/maze/GridPathSearch.h"
#include "src/maze/RoomAndCorridorGenerator.h"
#include "src/player/PlayerController.h"
#include "tests/scenes/ExpeditionFixture.h"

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
    void SetUp() override { Enter("Expedition02"); }
    // Turns right until the avatar faces along the step.
    void Face(Vec2Int step) {
        float yaw =
            std::atan2(static_cast<float>(step.x), static_cast<float>(step.y)) * Mathf::Rad2Deg;
        for (int turns = 0; turns < 4; ++turns) {
            if (std::abs(Mathf::DeltaAngle(player->targetRotation.y, yaw)) < 1.0f) return;
            Press(Key::D);
        }
        FAIL() << "cannot face " << yaw;
    }
    // The door standing on a cell, if any.
    DoorController* DoorOn(Vec2Int cell) const {
        for (auto* door : FindObjectsOfType<DoorController>()) {
            if (maze->WorldToGridPosition(door->transform()->position()) == cell) return door;
        }
        return nullptr;
    }
    // The way to an exit around what blocks a step: chests and the other exits.
    std::vector<Vec2Int> WayTo(Vec2Int exit) const {
        Grid2D<MazeCell> walkable = maze->mazeGrid;
        for (Transform* child : maze->transform()->children()) {
            if (child->gameObject()->tag == "Chest")
                walkable[maze->WorldToGridPosition(child->position())] = MazeCell::Wall;
        }
        for (Vec2Int other : maze->exitGridPositions) {
            if (other != exit) walkable[other] = MazeCell::Wall;
        }
        return FindGridPath(walkable, maze->entranceGridPos, exit).value_or(std::vector<Vec2Int>{});
    }
};

TEST_P(Expedition02WalkTest, APlayerWalksFromTheEntranceThroughDoorsToAnExtractionPoint) {
    ASSERT_EQ(maze->exitGridPositions.size(), 2u);
    ASSERT_EQ(Cell(), maze->entranceGridPos);
    const std::vector<Vec2Int> way = WayTo(maze->exitGridPositions[GetParam().exit]);
    ASSERT_GE(way.size(), 2u) << "the exit cannot be reached";
    int doorsOpened = 0;
    for (size_t i = 1; i + 1 < way.size(); ++i) {
        Face(way[i] - way[i - 1]);
        if (DoorController* door = DoorOn(way[i]); door && !door->isOpen) {
            Press(Key::F);
            ASSERT_TRUE(runner.RunUntil([&] { return door->isOpen; }, 2.0f)) << "step " << i;
            ++doorsOpened;
        }
        Press(Key::W);
        ASSERT_EQ(Cell(), way[i]) << "step " << i;
    }
    Face(way.back() - way[way.size() - 2]);
    Log::ClearCapture();
    Press(Key::F);
    // The use ray reaches the extraction point from the cell before it.
    EXPECT_TRUE(Log::ContainsAny("射线命中了一个带'SceneTrigger'标签的物体: Exit"));
    // The map's level is the same on every run, and both ways lead through closed doors.
    EXPECT_GT(doorsOpened, 0);
}

INSTANTIATE_TEST_SUITE_P(Exits, Expedition02WalkTest,
                         ::testing::Values(ExitCase{"PrimaryExit", 0}, ExitCase{"SecondExit", 1}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace satchel
