/*
 * Builds a complete chest interface under one canvas and offers helpers to put chests in front of
 * it and read back what it shows. SetUp resets the engine, creates the panels, runs one frame and
 * then clears the captured log, so a test sees just the messages it causes. MakeChest supplies
 * chests with known contents, and time moves on only when a test steps the runner.
 */
#pragma once
// A player interface with a chest window and a keypad, and chests to open on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/containers/ChestController.h"
#include "src/containers/SafeBoxPasswordManager.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/RarityColorManager.h"
#include "tests/src/containers/TestChestWindow.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {

class ChestWindowFixture : public ::testing::Test {
protected:
    using State = InventoryItem::RevealState;

    void SetUp() override {
        ResetEngineState();
        canvas = Canvas::Create("Canvas");
        auto* colours = GameObject::Create("Colours")->AddComponent<RarityColorManager>();
        colours->rarityColors = {Color(0.5f, 0.5f, 0.5f)};
        // Carries the name under which the window looks for the movement controls, taken from the
        // window's own constant.
        moveControls = Ui(PlayerChestUIManager::moveControlsName, canvas->transform());
        backpack = Ui("Backpack", canvas->transform());
        // The backpack is handed to the window, so it has to exist by now.
        window = BuildTestChestWindow(canvas->transform(), backpack);
        BuildKeypad();
        runner.Step();
        Log::ClearCapture();
    }

    GameObject* Ui(const char* name, Transform* parent) { return TestUiObject(name, parent); }
    // Wires the keypad completely before the first frame runs in SetUp.
    void BuildKeypad() {
        GameObject* panel = Ui("KeypadPanel", canvas->transform());
        // The component sits beside the panel and not inside it, so hiding the panel does not
        // deactivate the keypad itself.
        keypad = Ui("Keypad", canvas->transform())->AddComponent<SafeBoxPasswordManager>();
        keypad->passwordInputPanel = panel;
        keypad->CanvaspasswordMenu = panel;
        keypad->passwordDisplayText = Ui("Display", panel->transform())->AddComponent<Text>();
        // The array index is the digit, so the button at index 7 is the one for 7.
        for (int digit = 0; digit < 10; ++digit)
            keypad->numberButtons[digit] = Ui("Digit", panel->transform())->AddComponent<Button>();
        keypad->confirmButton = Ui("Confirm", panel->transform())->AddComponent<Button>();
        keypad->backButton = Ui("Back", panel->transform())->AddComponent<Button>();
        keypad->deleteButton = Ui("Delete", panel->transform())->AddComponent<Button>();
        panel->SetActive(false);
    }

    /// A chest whose contents are already drawn: one entry per (item, cell).
    ChestController* MakeChest(std::vector<ChestItemState> contents, std::string name = "Chest") {
        auto* chest = GameObject::Create(std::move(name))->AddComponent<ChestController>();
        chest->chestContents = std::move(contents);
        // Marks the contents as drawn, so that opening the chest shows these entries and does not
        // draw from its loot table.
        chest->hasBeenGenerated = true;
        // Gives the new chest a frame before the test uses it. The caller's clock moves on by that
        // frame too.
        runner.Step();
        return chest;
    }
    // The seconds are how long the window takes to reveal this item.
    static std::shared_ptr<ItemData> Timed(std::string name, float seconds, int width = 1,
                                           int height = 1) {
        auto data = MakeItemData(std::move(name), width, height);
        data->revealTime = seconds;
        return data;
    }
    /// The window's items in reading order, with their states.
    std::vector<std::pair<std::string, State>> Shown() const {
        std::vector<std::pair<std::string, State>> shown;
        // An entry can have lost its item, for example after the window closed, so empty
        // references are skipped.
        for (const Ref<InventoryItem>& item : window->itemsInGridUI) {
            if (item) shown.emplace_back(item->data->itemName, item->GetCurrentState());
        }
        return shown;
    }

    // Each frame lasts 0.05 seconds, so a run of 1.2 seconds is 24 frames; time checks need a
    // tolerance of at least one frame.
    HeadlessRunner runner{0.05f};
    Canvas* canvas = nullptr;
    GameObject* moveControls = nullptr;
    GameObject* backpack = nullptr;
    PlayerChestUIManager* window = nullptr;
    SafeBoxPasswordManager* keypad = nullptr;
};

}  // namespace satchel
