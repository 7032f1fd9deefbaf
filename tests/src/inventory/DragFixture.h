/*
 * Builds a complete drag scene on top of GridFixture and lets a test act on it as a user would.
 * SetUp wires the controller, the highlight and the tooltip before it makes the two grids
 * interactive, steps one frame, then clears the log and the event list so that a test sees just
 * what it causes itself. The mouse helpers change Input and then step the runner, and tests read
 * the outcome from the grids, `drags` and the tooltip. Points are in screen units with y growing
 * upward, while grid rows count downward.
 */
#pragma once
// Two grids that take the pointer, the drag controller with its highlight, the tooltip, and
// a mouse or a finger to drive them through the UI event system.

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/inventory/GridInteract.h"
#include "src/inventory/InventoryController.h"
#include "src/inventory/InventoryHighlight.h"
#include "src/inventory/ItemTooltip.h"
#include "src/inventory/TooltipManager.h"
#include "tests/src/inventory/GridFixture.h"

namespace satchel {

class DragFixture : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        EventSystem::Get();
        BuildController();
        BuildTooltip();
        Interact(*grid, {500, 540});
        chest = MakeGrid("Chest", 3, 3);
        // A quick move sends an item to the other side, so the two grids must differ in this flag;
        // the first grid keeps the default.
        Interact(*chest, {1400, 540}).playerSide = false;
        runner.Step();
        Log::ClearCapture();
        events.clear();
    }

    void BuildController() {
        GameObject* object =
            GameObject::CreateWith<RectTransform>("Controller", canvas->transform());
        auto* highlight = object->AddComponent<InventoryHighlight>();
        highlighter = GameObject::CreateWith<RectTransform>("Highlighter", object->transform())
                          ->AddComponent<Image>();
        // The highlight lies over the cells under the pointer, so it must let the pointer's ray
        // through to the grid beneath.
        highlighter->raycastTarget = false;
        highlight->highlighter = highlighter->rectTransform();
        controller = object->AddComponent<InventoryController>();
        controller->canvasTransform = canvas->rectTransform();
        controller->inventoryHighlight = highlight;
        controller->OnItemDragStart.Subscribe(*controller, [this] { drags.push_back("start"); });
        controller->OnItemDragEnd.Subscribe(*controller, [this] { drags.push_back("end"); });
    }

    void BuildTooltip() {
        GameObject* panel = GameObject::CreateWith<RectTransform>("Tooltip", canvas->transform());
        static_cast<RectTransform*>(panel->transform())->SetSizeDelta({400, 300});
        tooltip = panel->AddComponent<ItemTooltip>();
        tooltip->nameText = Child<Text>("Name", panel);
        tooltip->descriptionText = Child<Text>("Description", panel);
        tooltip->valueText = Child<Text>("Value", panel);
        tooltip->useButton = Child<Button>("Use", panel);
        tooltip->sellButton = Child<Button>("Sell", panel);
        tooltip->maskBackground =
            GameObject::CreateWith<RectTransform>("Mask", canvas->transform());
        auto* manager = GameObject::Create("Tooltips")->AddComponent<TooltipManager>();
        manager->tooltip = tooltip;
    }

    template <class T>
    static T* Child(const char* name, GameObject* parent) {
        return GameObject::CreateWith<RectTransform>(name, parent->transform())->AddComponent<T>();
    }

    /// Lets the grid take the pointer, centred on `centre`.
    GridInteract& Interact(ItemGrid& target, Vec2 centre) {
        target.transform()->SetPosition({centre.x, centre.y, 0});
        // The nearly transparent image gives the pointer's ray something to hit across the whole
        // grid.
        target.gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0.1f);
        return *target.gameObject()->AddComponent<GridInteract>();
    }

    /// The screen point at the centre of a cell.
    static Vec2 CellCentre(const ItemGrid& target, int x, int y) {
        // Corner 1 is the top left. The 3 × 3 chest centred on (1400, 540) has it at (1182.5,
        // 757.5), so cell (1, 1) gives 1182.5 + 217.5 = 1400 and 757.5 − 217.5 = 540. The y term
        // is subtracted because rows go down.
        Vec3 topLeft = target.rectTransform->GetWorldCorners()[1];
        return {topLeft.x + (x + 0.5f) * 145.0f, topLeft.y - (y + 0.5f) * 145.0f};
    }

    /// The screen point at the centre of an item's footprint.
    static Vec2 CentreOf(const InventoryItem& item) {
        Vec3 at = item.transform()->position();
        return {at.x, at.y};
    }

    // The mouse, one frame per call.
    void Press(Vec2 at) {
        Input::MoveMouse(at);
        Input::PressMouseButton(MouseButton::Left);
        runner.Step();
    }
    // Travels in equal parts, one frame each, so the UI sees a movement and not a jump. The last
    // step has a factor of 1 and ends on `at`. The start is read once, before the loop, because
    // the mouse position changes inside it.
    void MoveTo(Vec2 at, int steps = 4) {
        Vec2 from = Input::mousePosition();
        for (int i = 1; i <= steps; ++i) {
            Input::MoveMouse(from + (at - from) * (static_cast<float>(i) / steps));
            runner.Step();
        }
    }
    void Release() {
        Input::ReleaseMouseButton(MouseButton::Left);
        runner.Step();
    }
    void MouseDrag(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(to);
        Release();
    }

    // Counts a tooltip that is still fading as open, since any alpha above zero is enough.
    bool TooltipOpen() const { return tooltip->canvasGroup->alpha > 0.0f; }

    /// True when the item is written in exactly its footprint of the grid.
    static bool Covers(const ItemGrid& target, const InventoryItem& item, int x, int y) {
        for (int cx = 0; cx < target.GridSizeWidth(); ++cx) {
            for (int cy = 0; cy < target.GridSizeHeight(); ++cy) {
                // Compares in both directions: a cell inside the footprint must hold the item and
                // a cell outside must not, so a stale cell left by a move fails too. The size is
                // the current one, so a turned item is checked in its turned shape.
                bool inside = cx >= x && cx < x + item.WIDTH() && cy >= y && cy < y + item.HEIGHT();
                if ((target.GetItem(cx, cy) == &item) != inside) return false;
            }
        }
        return item.parentGrid.get() == &target && item.onGridPositionX == x &&
               item.onGridPositionY == y;
    }

    ItemGrid* chest = nullptr;
    InventoryController* controller = nullptr;
    Image* highlighter = nullptr;
    ItemTooltip* tooltip = nullptr;
    // Holds "start" and "end" in the order the controller raised them; a test compares the whole
    // list to catch a missing or doubled event.
    std::vector<std::string> drags;
};

}  // namespace satchel
