#pragma once
// An expedition map loaded with the shipped content, the avatar standing where it arrives.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "src/player/PlayerController.h"
#include "src/props/TopDownFollow.h"
#include "tests/scenes/ShippedGame.h"

namespace satchel::testing {

/// Loads the map and finds its avatar and its generator of this kind.
template <class Generator>
class ExpeditionFixture : public ::testing::Test {
protected:
    void Enter(const char* scene) {
        StartWithShippedContent();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
        EventSystem::Get();
        player = FindObjectOfType<PlayerController>();
        maze = FindObjectOfType<Generator>();
        ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
    }
    /// The cell the avatar stands on.
    Vec2Int Cell() const { return maze->WorldToGridPosition(player->transform()->position()); }
    /// True when the minimap's camera has the avatar in its view.
    bool MinimapShowsTheAvatar() const {
        auto* view = player->miniMapObject->GetComponentInChildren<TopDownFollow>(true);
        auto* camera = view ? view->GetComponent<Camera>() : nullptr;
        if (!camera) return false;
        Vec3 centre = view->transform()->position();
        Vec3 avatar = player->transform()->position();
        return std::abs(avatar.x - centre.x) < camera->orthographicSize * camera->aspect() &&
               std::abs(avatar.z - centre.z) < camera->orthographicSize;
    }
    /// Waits until the avatar's step or turn is over.
    void Settle() {
        ASSERT_TRUE(runner.RunUntil([&] { return player->AtRest(); }, 1.0f));
    }
    /// Presses and releases a key, then waits for the avatar to come to rest.
    void Press(Key key) {
        Input::PressKey(key);
        runner.Step();
        Input::ReleaseKey(key);
        Settle();
    }

    HeadlessRunner runner;
    PlayerController* player = nullptr;
    Generator* maze = nullptr;
};

}  // namespace satchel::testing
