/*
 * Gives each test a fresh engine state, a canvas and an empty 3 × 3 grid, with helpers that make
 * more grids and items. Grids made here report their placements and removals into the shared
 * `events` list, so a test can check what happened and in what order. A grid gets its size after
 * its component is added, so step the runner once after MakeGrid and before using the grid, as
 * SetUp does.
 */
#pragma once
// A canvas with one item grid, items made from the real item template, and an event record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/RarityColorManager.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before anything is built, since objects made earlier in SetUp would belong to the
        // state being reset.
        ResetEngineState();
        canvas = Canvas::Create("Canvas");
        auto* colours = GameObject::Create("Colours")->AddComponent<RarityColorManager>();
        colours->rarityColors = {Color(0.5f, 0.5f, 0.5f), Color(0, 1, 0), Color(0, 0, 1)};
        grid = MakeGrid("Grid", 3, 3);
        runner.Step();
        Log::ClearCapture();
    }
    ItemGrid* MakeGrid(std::string name, int width, int height) {
        GameObject* object =
            GameObject::CreateWith<RectTransform>(std::move(name), canvas->transform());
        auto* made = object->AddComponent<ItemGrid>();
        made->gridSizeWidth = width;
        made->gridSizeHeight = height;
        made->OnItemPlaced.Subscribe(*made, [this, made](InventoryItem* item) {
            // Entries read like "placed Coin in Grid"; the grid's name tells several grids apart
            // in the one list.
            events.push_back("placed " + item->ObjectName() + " in " + made->gameObject()->name);
        });
        made->OnItemRemoved.Subscribe(*made, [this, made](InventoryItem* item) {
            events.push_back("removed " + item->ObjectName() + " from " + made->gameObject()->name);
        });
        return made;
    }
    // The new item hangs on the canvas and lies in no grid until a test places it.
    InventoryItem* MakeItem(std::string name, int width, int height,
                            ItemType type = ItemType::Normal) {
        GameObject* object = Instantiate(itemTemplate, canvas->transform());
        // Copies the name here because the string is moved into the item data two lines below.
        object->name = name;
        auto* item = object->GetComponent<InventoryItem>();
        item->Set(MakeItemData(std::move(name), width, height, type));
        return item;
    }
    // Works on the fixture's first grid alone, and nothing here checks that the placement took, so
    // pass free cells inside it.
    InventoryItem* PlaceNew(std::string name, int width, int height, int x, int y) {
        InventoryItem* item = MakeItem(std::move(name), width, height);
        grid->PlaceItem(*item, x, y);
        return item;
    }

    HeadlessRunner runner;
    Canvas* canvas = nullptr;
    ItemGrid* grid = nullptr;
    // Made while the fixture is constructed, which is before SetUp runs.
    Template itemTemplate = InventoryItemTemplate::Create();
    std::vector<std::string> events;
};

}  // namespace satchel
