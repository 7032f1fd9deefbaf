#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "scenes/Scenes.h"
#include "src/content/GameContent.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/player/PlayerController.h"

namespace satchel {
namespace {

// Keys for a step along the grid while the avatar faces its starting heading (+z).
Key KeyFor(Vec2Int step) {
    if (step == Vec2Int::up()) return Key::W;
    if (step == Vec2Int::down()) return Key::S;
    return step == Vec2Int::right() ? Key::E : Key::Q;
}

TEST(Expedition01WalkTest, APlayerWalksFromTheEntranceToTheExtractionPointWithTheKeys) {
    ResetEngineState();
    std::vector<std::string> problems;
    GameContent::Load(std::string(SATCHEL_SOURCE_DIR) + "/assets", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    RegisterScenes();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
    HeadlessRunner runner;
    auto* player = FindObjectOfType<PlayerController>();
    ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
    auto* maze = FindObjectOfType<UnifiedMazeGenerator>();
    const auto& path = maze->solutionPath;
    ASSERT_EQ(maze->WorldToGridPosition(player->transform()->position()), path[1]);

    for (size_t i = 2; i + 1 < path.size(); ++i) {
        Input::PressKey(KeyFor(path[i] - path[i - 1]));
        runner.Step();
        Input::ReleaseKey(KeyFor(path[i] - path[i - 1]));
        ASSERT_TRUE(runner.RunUntil([&] { return player->AtRest(); }, 1.0f));
        ASSERT_EQ(maze->WorldToGridPosition(player->transform()->position()), path[i])
            << "step " << i;
    }
    Vec2Int last = path.back() - path[path.size() - 2];
    auto ahead =
        Physics::Raycast(player->transform()->position() + Vec3{0, 0.1f, 0},
                         {static_cast<float>(last.x), 0, static_cast<float>(last.y)}, 0.8f);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->collider->gameObject()->tag, "SceneTrigger");
}

}  // namespace
}  // namespace satchel
