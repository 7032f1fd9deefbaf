#pragma once
// A bare chest window for tests: its panels, its grid and the chest item template.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/containers/ChestItemTemplate.h"
#include "src/containers/PlayerChestUIManager.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

/// A UI object under the parent.
inline GameObject* TestUiObject(const char* name, Transform* parent) {
    return GameObject::CreateWith<RectTransform>(name, parent);
}

/// A chest window under the canvas, beside the given backpack panel; the scene's movement
/// controls must exist already (they are found by name).
inline PlayerChestUIManager* BuildTestChestWindow(Transform* canvas, GameObject* backpack) {
    GameObject* panel = TestUiObject("ChestPanel", canvas);
    GameObject* header = TestUiObject("Header", panel->transform());
    auto* window = TestUiObject("ChestWindow", canvas)->AddComponent<PlayerChestUIManager>();
    window->chestInterfacePanel = panel;
    window->chestNameEmptyFather = header;
    window->chestNameText = TestUiObject("Name", header->transform())->AddComponent<Text>();
    window->playerPackagePanel = backpack;
    window->chestContentsGrid =
        TestUiObject("ChestGrid", panel->transform())->AddComponent<ItemGrid>();
    window->closeButton = TestUiObject("Close", panel->transform())->AddComponent<Button>();
    window->itemTemplate = ChestItemTemplate::Create();
    return window;
}

}  // namespace satchel
