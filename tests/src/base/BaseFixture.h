/*
 * Builds by hand the few objects the day and quest logic needs, without loading the shipped
 * content or the real scenes. SetUp opens an empty home scene, adds the managers, then the canvas
 * with its panels and backpack, runs one frame and only then registers the panels with the
 * managers. Tests fill the backpack with Put, call the managers directly and read refusals through
 * WarningText. The order in SetUp matters, because the panel makers need the canvas and
 * registration needs the finished panels.
 */
#pragma once
// The persistent managers of a run (statistics, save manager, day counter, quests) with the
// home base's warning and summary panels, a backpack grid and a data folder of their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/DaySummaryUI.h"
#include "src/base/QuestData.h"
#include "src/base/TimeManager.h"
#include "src/base/WarningPanelUI.h"
#include "src/game/PlayerStats.h"
#include "src/game/SaveManager.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemGrid.h"
#include "tests/engine/io/TemporaryFolder.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {

class BaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        ASSERT_TRUE(folder.InstallAsDataFolder());
        for (const char* name : {"BaseHomeAndWorldMap", "DayPastScene", "MapA"}) {
            // The scenes have empty builders: a change of scene during a test can find its name,
            // but adds no objects.
            SceneManager::Register(name, [] {});
        }
        SceneManager::LoadSceneNow("BaseHomeAndWorldMap");
        stats = GameObject::Create("Stats")->AddComponent<PlayerStats>();
        saves = GameObject::Create("Saves")->AddComponent<SaveManager>();
        days = GameObject::Create("Days")->AddComponent<TimeManager>();
        quests = GameObject::Create("Quests")->AddComponent<DailyQuestManager>();
        // The first letter of a name tells a test which pool an offered quest came from. The pools
        // are filled before the first frame, so offers drawn during set-up can come from them.
        quests->easyQuestPool = {Quest("E1"), Quest("E2"), Quest("E3")};
        quests->hardQuestPool = {Quest("H1"), Quest("H2")};
        canvas = Canvas::Create("Canvas");
        warning = MakeWarningPanel();
        summary = MakeSummaryPanel();
        backpack = MakeGrid("Backpack", 4, 3);
        runner.Step();
        days->RegisterWarningPanel(warning);
        days->RegisterDaySummaryPanel(summary);
        // Only the warning panel is supplied; the quest manager has to work without its other
        // interface parts.
        quests->RegisterUIComponents(nullptr, nullptr, warning, nullptr);
        // Drops the lines logged during set-up, so a test that searches the log finds only its
        // own.
        Log::ClearCapture();
    }

    // Only the name is set. Requirements, rewards and buyout cost keep their defaults until a test
    // fills them in.
    static std::shared_ptr<QuestData> Quest(std::string name) {
        auto quest = std::make_shared<QuestData>();
        quest->questName = std::move(name);
        return quest;
    }
    GameObject* Panel(const char* name) {
        return GameObject::CreateWith<RectTransform>(name, canvas->transform());
    }
    Button* ButtonUnder(GameObject* parent, const char* name) {
        return GameObject::CreateWith<RectTransform>(name, parent->transform())
            ->AddComponent<Button>();
    }
    WarningPanelUI* MakeWarningPanel() {
        GameObject* panel = Panel("WarningPanel");
        auto* made = panel->AddComponent<WarningPanelUI>();
        made->warningMessageText =
            GameObject::CreateWith<RectTransform>("Message", panel->transform())
                ->AddComponent<Text>();
        made->closeButton = ButtonUnder(panel, "Close");
        made->saveOnlyButton = ButtonUnder(panel, "SaveOnly");
        return made;
    }
    DaySummaryUI* MakeSummaryPanel() {
        GameObject* panel = Panel("SummaryPanel");
        auto* made = panel->AddComponent<DaySummaryUI>();
        made->summaryText = GameObject::CreateWith<RectTransform>("Summary", panel->transform())
                                ->AddComponent<Text>();
        made->closeButton = ButtonUnder(panel, "Close");
        return made;
    }
    ItemGrid* MakeGrid(const char* name, int width, int height) {
        GameObject* object = Panel(name);
        // The fixture never hands this grid to the quest manager; the tag is what marks it as one
        // of the player's.
        object->tag = "PlayerInventoryGrid";
        auto* grid = object->AddComponent<ItemGrid>();
        // The size is given before SetUp runs its frame, so the grid never goes through a frame
        // with another size.
        grid->gridSizeWidth = width;
        grid->gridSizeHeight = height;
        return grid;
    }
    // Places a fresh copy of the template with its origin at x, y. The caller must choose free
    // cells inside the 4 by 3 backpack: an item two cells wide can start at column 2 at the
    // latest.
    InventoryItem* Put(const std::shared_ptr<const ItemData>& kind, int x, int y) {
        GameObject* object = Instantiate(itemTemplate, canvas->transform());
        object->name = kind->itemName;
        auto* item = object->GetComponent<InventoryItem>();
        item->Set(kind);
        backpack->PlaceItem(*item, x, y);
        return item;
    }
    std::string WarningText() const { return warning->warningMessageText->text(); }

    TemporaryFolder folder;
    HeadlessRunner runner;
    Template itemTemplate = InventoryItemTemplate::Create();
    // These pointers do not own their objects, which live in the engine's world. They are null
    // until SetUp has run.
    PlayerStats* stats = nullptr;
    SaveManager* saves = nullptr;
    TimeManager* days = nullptr;
    DailyQuestManager* quests = nullptr;
    Canvas* canvas = nullptr;
    WarningPanelUI* warning = nullptr;
    DaySummaryUI* summary = nullptr;
    ItemGrid* backpack = nullptr;
};

}  // namespace satchel
