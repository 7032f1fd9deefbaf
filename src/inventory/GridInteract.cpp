/*
 * Connects one item grid to the drag controller and the tooltip. Enabling registers the grid and
 * pointer entry or exit changes the selection, each through controller(), which searches until a
 * controller turns up and then keeps it. OnDisable uses only the kept reference, so it starts no
 * search.
 */
#include "src/inventory/GridInteract.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "src/inventory/InventoryController.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/TooltipManager.h"

namespace satchel {

void GridInteract::Awake() {
    itemGrid = GetComponent<ItemGrid>();
    controller();
}

// Grids built before the controller find it when they are first used.
InventoryController* GridInteract::controller() {
    if (!inventoryController) {
        inventoryController = FindObjectOfType<InventoryController>(true);
        // A controller found late missed this grid's OnEnable, so the grid registers here. When
        // OnEnable itself makes the find, RegisterGrid runs twice for the same grid.
        if (inventoryController && isActiveAndEnabled()) inventoryController->RegisterGrid(*this);
    }
    return inventoryController.get();
}

void GridInteract::OnEnable() {
    if (InventoryController* drag = controller()) drag->RegisterGrid(*this);
}

void GridInteract::OnDisable() {
    if (inventoryController) inventoryController->UnregisterGrid(*this);
}

bool GridInteract::IsOpen() const {
    if (!itemGrid || !gameObject()->activeInHierarchy()) return false;
    // An active grid can still be hidden or blocked by a canvas group above it, so the inherited
    // values decide.
    CanvasGroup::Effect effect = CanvasGroup::InheritedBy(*gameObject());
    return effect.alpha > 0.0f && effect.blocksRaycasts;
}

void GridInteract::OnPointerEnter(PointerEventData& /*eventData*/) {
    if (InventoryController* drag = controller()) drag->SetSelectedItemGrid(itemGrid.get());
}

void GridInteract::OnPointerExit(PointerEventData& /*eventData*/) {
    // Another grid entered first keeps its selection.
    InventoryController* drag = controller();
    if (drag && drag->SelectedItemGrid() == itemGrid.get()) drag->SetSelectedItemGrid(nullptr);
}

void GridInteract::OnPointerDown(PointerEventData& eventData) {
    if (!itemGrid || !TooltipManager::Instance) return;
    Vec2Int cell = itemGrid->GetTileGridPosition(eventData.position);
    if (!itemGrid->GetItem(cell.x, cell.y)) TooltipManager::Instance->HideTooltip();
}

}  // namespace satchel
