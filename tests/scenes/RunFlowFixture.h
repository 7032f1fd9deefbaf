/*
 * Drives the whole game headlessly, mostly through simulated mouse clicks, so that a test reads as
 * a player's steps. Launch resets the engine and opens the main menu over a data folder that
 * outlives the reset, which is how a second call imitates a restart. StartNewGame, DepartTo and
 * Extract build on Click, ArriveIn waits out the scene changes they begin, and Shown, Carried,
 * Errors and SaveFile look at the result. DepartTo and Extract return before the next scene is
 * open, so a wait has to follow them.
 */
#pragma once
// The real scenes played from the main menu, in a data folder of their own.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScriptedUi.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "src/content/GameContent.h"
#include "src/game/SceneTrigger.h"
#include "src/game/SceneUIEnforcer.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/player/PlayerController.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {

// The real scenes with the shipped content, from the main menu on, in a data folder of
// their own. "Restarting the program" resets the engine and keeps the folder.
class RunFlowTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }

    // SetUp calls this once and a test may call it again mid-run. Pointers and references to game
    // objects taken before the second call belong to the state it resets, so fetch them afresh.
    void Launch() {
        ResetEngineState();
        ASSERT_TRUE(folder.InstallAsDataFolder());
        std::vector<std::string> problems;
        GameContent::Load(std::string(SATCHEL_SOURCE_DIR) + "/assets", problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        RegisterScenes();
        EventSystem::Get();
        ASSERT_TRUE(SceneManager::LoadSceneNow("TrueMainMenu"));
        runner.Step(2);
    }
    // Taps the active UI object of that name, as a player would.
    void Click(const char* name) {
        std::optional<Vec2> centre = ScriptedUi::ScreenCentreOf(name);
        ASSERT_TRUE(centre) << name << " is not on screen";
        Input::MoveMouse(*centre);
        Input::PressMouseButton(MouseButton::Left);
        // Press and release get a frame each, so the interface sees the button down before it sees
        // it up.
        runner.Step();
        Input::ReleaseMouseButton(MouseButton::Left);
        runner.Step();
    }
    static bool LoggedAs(LogLevel level, std::string_view words) {
        for (const LogEntry& entry : Log::captured()) {
            if (entry.level == level && entry.text.find(words) != std::string::npos) return true;
        }
        return false;
    }
    // Returned as texts and not as a count, so that a failed comparison with an empty list prints
    // the offending lines.
    static std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const LogEntry& entry : Log::captured()) {
            if (entry.level == LogLevel::Error) lines.push_back(entry.text);
        }
        return lines;
    }
    static std::string Scene() { return SceneManager::GetActiveScene().name; }
    bool ArriveIn(const std::string& scene, float timeout = 10.0f) {
        // False means the scene did not open within the timeout; callers wrap this in ASSERT_TRUE
        // to stop there.
        if (!runner.RunUntil([&] { return Scene() == scene; }, timeout)) return false;
        // The interface takes the scene's shape a moment after the load.
        runner.RunFor(2 * SceneUIEnforcer::UpdateDelay);
        return true;
    }
    // A new game opens the tutorial; its extraction leads home.
    void StartNewGame() {
        Click("NewGameButton");
        ASSERT_TRUE(ArriveIn("NewManTeach"));
        Extract();
        ASSERT_TRUE(ArriveIn("BaseHomeAndWorldMap"));
    }
    void Extract() {
        SceneTrigger* exit = FindObjectOfType<SceneTrigger>();
        // Stops unless the trigger found is the kind that opens the settlement panel awaited
        // below.
        ASSERT_TRUE(exit && exit->isShowSettlementPanelAndToBasement);
        exit->ActivateTrigger();
        runner.Step();
        ASSERT_TRUE(Shown("SettlementPanel"));
        EXPECT_NE(GameObject::Find("SettlementPanel")->GetComponentInChildren<Text>()->text(), "");
        Click("SettlementConfirmButton");
    }
    void DepartTo(const char* destination) {
        Click(destination);
        Click("DepartButton");
    }
    static bool Shown(const char* name) {
        // A missing object counts as not shown, and so does one switched off through a parent.
        GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    static PlayerController& Player() { return *FindObjectOfType<PlayerController>(); }
    // Every item of the player's grids as "grid:name@x,y".
    static std::vector<std::string> Carried() {
        std::vector<std::string> items;
        PlayerController& player = Player();
        // The weapon slot comes first, then the inventory grids in the player's order. Two lists
        // are therefore equal only if the same items sit in the same grids and cells.
        std::vector<ItemGrid*> grids{player.weaponSlotGrid.get()};
        for (const auto& grid : player.inventoryGrids) grids.push_back(grid.get());
        for (ItemGrid* grid : grids) {
            for (int x = 0; x < grid->GridSizeWidth(); ++x) {
                for (int y = 0; y < grid->GridSizeHeight(); ++y) {
                    InventoryItem* item = grid->GetItem(x, y);
                    // An item covering several cells is met once per cell, and only its origin
                    // lists it: one two cells wide at 1,1 appears as "@1,1" and not again at 2,1.
                    if (item && item->onGridPositionX == x && item->onGridPositionY == y)
                        items.push_back(grid->gameObject()->name + ":" + item->data->itemName +
                                        "@" + std::to_string(x) + "," + std::to_string(y));
                }
            }
        }
        return items;
    }
    nlohmann::json SaveFile() const {
        // Parsing throws if the file is missing or cut short, which fails the test.
        std::ifstream in(folder.Path() / "game-save.json");
        return nlohmann::json::parse(in);
    }

    TemporaryFolder folder;
    HeadlessRunner runner;
};

}  // namespace satchel
