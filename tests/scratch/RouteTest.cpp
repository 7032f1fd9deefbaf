/*
 * Walks the player through a generated maze to a named object and writes the keys used to
 * /tmp/route.txt as an input script. The environment variables SEED and TARGET choose the maze and
 * the object.
 */
#include <gtest/gtest.h>
#include <fstream>
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/KeyNames.h"
#include "scenes/Scenes.h"
#include "src/containers/ChestController.h"
#include "src/content/GameContent.h"
#include "src/props/DeadEndPlacer.h"
#include "tests/scratch/MazeWalker.h"

namespace satchel {
TEST(Route, ToSafeBox) {
    ResetEngineState();
    std::vector<std::string> problems;
    GameContent::Load(std::string(SATCHEL_SOURCE_DIR) + "/assets", problems);
    RegisterScenes();
    int seed = std::getenv("SEED") ? std::atoi(std::getenv("SEED")) : 3;
    // Seeded before the scene loads, so that a maze generated from these random numbers comes out
    // the same for the same seed.
    Random::InitState(seed);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
    HeadlessRunner runner;
    auto* player = FindObjectOfType<PlayerController>();
    auto* maze = FindObjectOfType<UnifiedMazeGenerator>();
    ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
    runner.Step(5);
    MazeWalker walker(runner, *player, *maze);
    std::string target = std::getenv("TARGET") ? std::getenv("TARGET") : "SafeBox";
    Transform* goal = nullptr;
    for (auto* chest : FindObjectsOfType<ChestController>()) {
        if (chest->gameObject()->name == target) { goal = chest->transform(); break; }
    }
    // The note is looked up by name because the loop above searches only chests.
    if (target == "CodeNote") goal = GameObject::Find("CodeNote")->transform();
    ASSERT_TRUE(goal);
    Vec2Int cell = maze->WorldToGridPosition(goal->position());
    Vec2Int open = maze->GetDeadOpenDirection(cell);
    ASSERT_TRUE(walker.WalkTo(cell + open));
    // The goal fills its dead-end cell, so the walk stops one cell outside and turns back. For a
    // goal at (4, 7) open towards (0, 1), the player stands at (4, 8) facing (0, -1).
    walker.Face(Vec2Int{-open.x, -open.y});
    std::ofstream out("/tmp/route.txt");
    out << "wait 1\n";
    for (Key k : walker.record) out << "key " << KeyNames::Name(k) << "\nwait 0.35\n";
    printf("steps %zu\n", walker.record.size());
}
}
