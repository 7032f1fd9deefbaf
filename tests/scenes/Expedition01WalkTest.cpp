#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/monsters/MonsterController.h"
#include "src/player/MineTriggerDuiHuaKuang.h"
#include "src/player/PlayerController.h"
#include "tests/scenes/ExpeditionFixture.h"

namespace satchel {
namespace {

// The first expedition map, the avatar placed.
class Expedition01WalkTest : public testing::ExpeditionFixture<UnifiedMazeGenerator> {
protected:
    void SetUp() override { Enter("Expedition01"); }
    // Reads a forced conversation to its end as a player would: Return for each line, the
    // first choice where there are choices.
    void FinishConversation() {
        for (int presses = 0; player->InConversation() && presses < 40; ++presses) {
            if (GameObject* choice = GameObject::Find("Choice Button")) {
                choice->GetComponent<Button>()->Press();
            } else {
                Input::PressKey(Key::Return);
                runner.Step();
                Input::ReleaseKey(Key::Return);
            }
            runner.RunFor(0.1f);
        }
        ASSERT_TRUE(runner.RunUntil([&] { return !player->InConversation(); }, 2.0f));
    }
};

// The key for a step along the grid while the avatar faces `yaw` degrees.
Key KeyFor(Vec2Int step, float yaw) {
    float radians = yaw * Mathf::Deg2Rad;
    Vec2Int forward{Mathf::RoundToInt(std::sin(radians)), Mathf::RoundToInt(std::cos(radians))};
    Vec2Int right{forward.y, -forward.x};
    if (step == forward) return Key::W;
    if (step == Vec2Int{-forward.x, -forward.y}) return Key::S;
    return step == right ? Key::E : Key::Q;
}

TEST_F(Expedition01WalkTest, APlayerWalksFromTheEntranceToTheExtractionPointWithTheKeys) {
    // Monsters stand on the way out and block a step like a wall: this walk is about the keys.
    for (MonsterController* monster : FindObjectsOfType<MonsterController>())
        DestroyImmediate(monster->gameObject());
    const auto& path = maze->solutionPath;
    ASSERT_EQ(Cell(), path[1]);
    const float yaw = player->targetRotation.y;
    for (size_t i = 2; i + 1 < path.size(); ++i) {
        Press(KeyFor(path[i] - path[i - 1], yaw));
        ASSERT_EQ(Cell(), path[i]) << "step " << i;
        runner.Step(2);  // a plate underfoot fires in the next fixed step
        if (player->InConversation()) FinishConversation();
    }
    // The plates on the way forced their conversations, each once.
    EXPECT_EQ(Log::Count("地雷被触发，强制启动对话！"), 2);
    EXPECT_EQ(FindObjectsOfType<MineTriggerDuiHuaKuang>().size(), 0u);
    Vec2Int last = path.back() - path[path.size() - 2];
    auto ahead =
        Physics::Raycast(player->transform()->position() + Vec3{0, 0.1f, 0},
                         {static_cast<float>(last.x), 0, static_cast<float>(last.y)}, 0.8f);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->collider->gameObject()->tag, "SceneTrigger");
    // By the exit, at the maze's edge, the minimap still shows where the avatar stands.
    EXPECT_TRUE(MinimapShowsTheAvatar());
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
    const float arrival = player->targetRotation.y;
    tap("TurnRight");
    EXPECT_FLOAT_EQ(player->targetRotation.y, arrival + 90.0f);
    tap("TurnLeft");
    runner.RunFor(0.1f);
    EXPECT_FLOAT_EQ(player->targetRotation.y, arrival);
    // The avatar arrives facing the way out: the pad's forward button takes its first step.
    tap("StepForward");
    EXPECT_EQ(Cell(), maze->solutionPath[2]);
}

}  // namespace
}  // namespace satchel
