/*
 * Builds each loadout entry from the item template when the game starts and lays it on the grid
 * the entry names, then calls onPlaced once, even if some entries were skipped.
 */
#include "src/inventory/StartingLoadout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemDatabase.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

void StartingLoadout::Start() {
    for (const LoadoutEntry& entry : entries) Place(entry);
    if (onPlaced) onPlaced();
}

void StartingLoadout::Place(const LoadoutEntry& entry) {
    auto data = itemDatabase ? itemDatabase->GetItemByName(entry.itemName) : nullptr;
    ItemGrid* grid = grids[static_cast<size_t>(entry.grid)].get();
    if (!data || !grid) {
        Log::Error("[Loadout] 找不到初始物品 '" + entry.itemName + "' 或它的网格。");
        return;
    }
    GameObject* object = Instantiate(itemTemplate, grid->transform());
    object->name = entry.itemName;
    auto* item = object->GetComponent<InventoryItem>();
    item->Set(data);
    if (entry.rotated) item->Rotate();
    InventoryItem* overlap = nullptr;
    // An entry the grid refuses is destroyed, so no loose object stays behind as a child of the
    // grid.
    if (!grid->PlaceItem(*item, entry.x, entry.y, overlap)) Destroy(object);
}

}  // namespace satchel
