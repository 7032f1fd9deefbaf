#pragma once
// Tells the drag controller which grid the pointer is over.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"

namespace satchel {

class InventoryController;
class ItemGrid;

/// Sits on a grid's object: entering the grid selects it for the drag controller, leaving it
/// clears the selection, and a press on an empty cell closes the tooltip. The grid also joins
/// the controller's open grids, so a double click can move items across to it.
class GridInteract : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler {
public:
    /// The scene's drag controller (found when created).
    Ref<InventoryController> inventoryController;
    /// The grid on the same object.
    Ref<ItemGrid> itemGrid;
    /// True for the player's own grids (backpack, weapon slot); false for a chest's or the
    /// safe box's. A quick move goes from one side to the other.
    bool playerSide = true;

    /// True while the grid shows and takes the pointer.
    bool IsOpen() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    InventoryController* controller();
};

}  // namespace satchel
