#pragma once
// A hand-made level of floor tiles and wall blocks with the avatar on it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "src/player/PlayerController.h"

namespace satchel::testing {

/// Lays out a level from rows of text: '.' floor, '#' wall (with floor under it), ' ' nothing.
/// The first row is the far side (largest z); column i is x = i, row j counts z down from
/// the top. `P` marks the avatar's cell (with floor).
class MovementFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }

    void Build(const std::vector<std::string>& rows) {
        SceneManager::Register("MovementTest", [] {});
        SceneManager::LoadSceneNow("MovementTest");
        int depth = static_cast<int>(rows.size());
        for (int row = 0; row < depth; ++row) {
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                char c = rows[row][x];
                Vec3 cell{static_cast<float>(x), 0.0f, static_cast<float>(depth - 1 - row)};
                if (c == ' ') continue;
                Box("Floor", cell + Vec3{0, -0.5f, 0}, {1, 0.1f, 1});
                if (c == '#') Box("Wall", cell, {0.96f, 1, 0.96f});
                if (c == 'P') start = cell;
            }
        }
        auto* avatar = GameObject::Create("Player");
        avatar->tag = "Player";
        avatar->transform()->SetPosition(start);
        player = avatar->AddComponent<PlayerController>();
        runner.RunUntil([this] { return player->positionInitialized; });
    }
    void Box(const char* name, Vec3 position, Vec3 size) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize(size);
    }
    /// Presses a key for one frame.
    void Tap(Key key) {
        Input::PressKey(key);
        runner.Step();
        Input::ReleaseKey(key);
    }
    void Settle() {
        runner.RunUntil([this] { return player->AtRest(); });
        runner.RunFor(0.3f);
    }
    Vec3 Position() const { return player->transform()->position(); }

    HeadlessRunner runner{1.0f / 60.0f};
    PlayerController* player = nullptr;
    Vec3 start;
};

}  // namespace satchel::testing
