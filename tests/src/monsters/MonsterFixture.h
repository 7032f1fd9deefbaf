#pragma once
// A hand-made level of floor and wall blocks with a monster, the player and its statistics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "src/dialogue/DialogueHook.h"
#include "src/game/PlayerStats.h"
#include "src/monsters/EnemyHealth.h"
#include "src/monsters/MonsterController.h"

namespace satchel::testing {

/// Counts the conversations opened on the player.
class CountingDialogueHook : public DialogueHook {
public:
    void TriggerDuiHuaKuangDaKaiHeGeiTEXT(const std::shared_ptr<const StoryAsset>& story) override {
        ++opened;
        lastStory = story;
    }
    bool InConversation() const override { return talking; }
    int opened = 0;
    std::shared_ptr<const StoryAsset> lastStory;
    /// Whether the player is held in a conversation.
    bool talking = false;
};

/// A body chest that is nothing but its tag.
inline Template BodyChest() {
    return Template("Body", [](Transform* parent) {
        auto* body = GameObject::Create("Body", parent);
        body->tag = "deadbody_chest";
        return body;
    });
}

/// Rows of text lay out the level: '.' floor, '#' wall (with floor under it), ' ' nothing;
/// 'M' the monster's cell and 'P' the player's (both with floor). The first row is the far
/// side (largest z); column i is x = i.
class MonsterFixture : public ::testing::Test {
public:
    static constexpr int kPlayerLayer = 9;
    static constexpr unsigned kPlayerMask = 1u << kPlayerLayer;

protected:
    void SetUp() override {
        ResetEngineState();
        Random::InitState(7);
        SceneManager::Register("MonsterTest", [] {});
        SceneManager::LoadSceneNow("MonsterTest");
        stats = GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    }

    void Build(const std::vector<std::string>& rows) {
        int depth = static_cast<int>(rows.size());
        for (int row = 0; row < depth; ++row) {
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                char c = rows[row][x];
                Vec3 cell{static_cast<float>(x), 0.0f, static_cast<float>(depth - 1 - row)};
                if (c == ' ') continue;
                Box("Floor", cell + Vec3{0, -0.5f, 0}, {1, 0.1f, 1});
                if (c == '#') walls.push_back(Box("Wall", cell, {0.96f, 1, 0.96f}));
                if (c == 'M') monsterCell = cell;
                if (c == 'P') PlacePlayer(cell);
            }
        }
    }
    GameObject* Box(const char* name, Vec3 position, Vec3 size) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    void PlacePlayer(Vec3 position) {
        if (!player) {
            player = GameObject::Create("Player");
            player->tag = "Player";
            player->layer = kPlayerLayer;
            player->AddComponent<BoxCollider>()->SetSize({0.4f, 1.0f, 0.4f});
            hook = player->AddComponent<CountingDialogueHook>();
        }
        player->transform()->SetPosition(position);
    }
    /// A monster with a trigger volume and health, facing along the yaw, not yet introduced to
    /// any maze (so it stands still unless it wanders).
    MonsterController* SpawnMonster(Vec3 position, float yaw = 0.0f) {
        GameObject* go = GameObject::Create("Monster");
        go->tag = "Enemy";
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles({0, yaw, 0});
        auto* volume = go->AddComponent<BoxCollider>();
        volume->SetSize({0.8f, 1.0f, 0.8f});
        volume->SetIsTrigger(true);
        health = go->AddComponent<EnemyHealth>();
        monster = go->AddComponent<MonsterController>();
        monster->detectionLayerMask = kPlayerMask;
        return monster;
    }
    /// A wanderer on the 'M' cell, set going as a maze would (with no maze to patrol).
    MonsterController* SpawnWanderer(bool walkToEnd, float yaw = 0.0f) {
        SpawnMonster(monsterCell, yaw);
        monster->aiBehavior = AIBehavior::WanderFreely;
        monster->walkToEndOfPath = walkToEnd;
        monster->wanderTargetGridPos = monsterCell;
        monster->wanderTargetRotation = {0, yaw, 0};
        return monster;
    }
    /// Runs until the wanderer has planned its next step or turn.
    Vec3 NextStep() {
        Vec3 from = monster->wanderTargetGridPos;
        runner.RunUntil([&] { return !monster->IsWandererAtRest(); });
        Vec3 step = monster->wanderTargetGridPos - from;
        runner.RunUntil([&] { return monster->IsWandererAtRest(); });
        return step;
    }
    int Hits() const { return (stats->MaxHealth() - stats->CurrentHealth()) / 10; }

    HeadlessRunner runner{1.0f / 60.0f};
    PlayerStats* stats = nullptr;
    GameObject* player = nullptr;
    CountingDialogueHook* hook = nullptr;
    MonsterController* monster = nullptr;
    EnemyHealth* health = nullptr;
    std::vector<GameObject*> walls;
    Vec3 monsterCell;
};

}  // namespace satchel::testing
