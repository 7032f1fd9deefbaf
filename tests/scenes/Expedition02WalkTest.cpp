#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "scenes/Scenes.h"
#include "src/content/GameContent.h"
#include "src/maze/DoorController.h"
#include "src/maze/GridPathSearch.h"
#include "src/maze/RoomAndCorridorGenerator.h"
#include "src/player/PlayerController.h"

namespace satchel {
namespace {

struct ExitCase {
    const char* name;
    size_t exit;  // index into the level's exits
};
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

// The room map, loaded with the shipped content, the avatar standing at the entrance.
class Expedition02WalkTest : public ::testing::TestWithParam<ExitCase> {
protected:
    void SetUp() override {
        ResetEngineState();
        std::vector<std::string> problems;
        GameContent::Load(std::string(SATCHEL_SOURCE_DIR) + "/assets", problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        RegisterScenes();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition02"));
        EventSystem::Get();
        player = FindObjectOfType<PlayerController>();
        rooms = FindObjectOfType<RoomAndCorridorGenerator>();
        ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
    }
    Vec2Int Cell() const { return rooms->WorldToGridPosition(player->transform()->position()); }
    void Press(Key key) {
        Input::PressKey(key);
        runner.Step();
        Input::ReleaseKey(key);
        ASSERT_TRUE(runner.RunUntil([&] { return player->AtRest(); }, 1.0f));
    }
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
            if (rooms->WorldToGridPosition(door->transform()->position()) == cell) return door;
        }
        return nullptr;
    }
    // The way to an exit around what blocks a step: chests and the other exits.
    std::vector<Vec2Int> WayTo(Vec2Int exit) const {
        Grid2D<MazeCell> walkable = rooms->mazeGrid;
        for (Transform* child : rooms->transform()->children()) {
            if (child->gameObject()->tag == "Chest")
                walkable[rooms->WorldToGridPosition(child->position())] = MazeCell::Wall;
        }
        for (Vec2Int other : rooms->exitGridPositions) {
            if (other != exit) walkable[other] = MazeCell::Wall;
        }
        return FindGridPath(walkable, rooms->entranceGridPos, exit)
            .value_or(std::vector<Vec2Int>{});
    }

    HeadlessRunner runner;
    PlayerController* player = nullptr;
    RoomAndCorridorGenerator* rooms = nullptr;
};

TEST_P(Expedition02WalkTest, APlayerWalksFromTheEntranceThroughDoorsToAnExtractionPoint) {
    ASSERT_EQ(rooms->exitGridPositions.size(), 2u);
    ASSERT_EQ(Cell(), rooms->entranceGridPos);
    const std::vector<Vec2Int> way = WayTo(rooms->exitGridPositions[GetParam().exit]);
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
