#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Scenes.h"
#include "src/content/GameContent.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/player/PlayerController.h"

namespace satchel {
namespace {

// The first expedition map, loaded with the shipped content, the avatar placed.
class Expedition01WalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        std::vector<std::string> problems;
        GameContent::Load(std::string(SATCHEL_SOURCE_DIR) + "/assets", problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        RegisterScenes();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
        EventSystem::Get();
        player = FindObjectOfType<PlayerController>();
        maze = FindObjectOfType<UnifiedMazeGenerator>();
        ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
    }
    Vec2Int Cell() const { return maze->WorldToGridPosition(player->transform()->position()); }
    void Settle() {
        ASSERT_TRUE(runner.RunUntil([&] { return player->AtRest(); }, 1.0f));
    }

    HeadlessRunner runner;
    PlayerController* player = nullptr;
    UnifiedMazeGenerator* maze = nullptr;
};

// Keys for a step along the grid while the avatar faces its starting heading (+z).
Key KeyFor(Vec2Int step) {
    if (step == Vec2Int::up()) return Key::W;
    if (step == Vec2Int::down()) return Key::S;
    return step == Vec2Int::right() ? Key::E : Key::Q;
}

TEST_F(Expedition01WalkTest, APlayerWalksFromTheEntranceToTheExtractionPointWithTheKeys) {
    const auto& path = maze->solutionPath;
    ASSERT_EQ(Cell(), path[1]);
    for (size_t i = 2; i + 1 < path.size(); ++i) {
        Input::PressKey(KeyFor(path[i] - path[i - 1]));
        runner.Step();
        Input::ReleaseKey(KeyFor(path[i] - path[i - 1]));
        Settle();
        ASSERT_EQ(Cell(), path[i]) << "step " << i;
    }
    Vec2Int last = path.back() - path[path.size() - 2];
    auto ahead =
        Physics::Raycast(player->transform()->position() + Vec3{0, 0.1f, 0},
                         {static_cast<float>(last.x), 0, static_cast<float>(last.y)}, 0.8f);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->collider->gameObject()->tag, "SceneTrigger");
}

TEST_F(Expedition01WalkTest, TheOnScreenPadTurnsAndStepsTheAvatar) {
    auto tap = [&](const char* button) {
        auto* rect = static_cast<RectTransform*>(GameObject::Find(button)->transform());
        auto corners = rect->GetWorldCorners();
        Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        Input::MoveMouse({centre.x, centre.y});
        Input::PressMouseButton(MouseButton::Left);
        runner.Step();
        Input::ReleaseMouseButton(MouseButton::Left);
        runner.Step();
        Settle();
    };
    tap("TurnRight");
    EXPECT_FLOAT_EQ(player->targetRotation.y, 90.0f);
    tap("TurnLeft");
    runner.RunFor(0.1f);
    EXPECT_FLOAT_EQ(player->targetRotation.y, 0.0f);
    // The first step of the way out, taken with the pad's step buttons.
    Vec2Int step = maze->solutionPath[2] - maze->solutionPath[1];
    tap(step == Vec2Int::up()      ? "StepForward"
        : step == Vec2Int::right() ? "StepRight"
                                   : "StepLeft");
    EXPECT_EQ(Cell(), maze->solutionPath[2]);
}

}  // namespace
}  // namespace satchel
