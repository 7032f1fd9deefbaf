/*
 * Converts between live grids and plain records. Capture stores an item by its catalogue name with
 * its position, rotation and rounds, not the item data itself, so renaming a catalogue entry makes
 * older records of it unreadable. Restore empties the grid, looks the names up again and has
 * RebuildItem place the items one by one; an entry that fails does not stop the rest.
 */
#include "src/game/SavedGridCodec.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemDatabase.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

SavedGridData SavedGridCodec::Capture(const ItemGrid& grid) {
    SavedGridData saved;
    saved.gridName = grid.gameObject()->name;
    std::set<const InventoryItem*> seen;
    for (std::int32_t x = 0; x < grid.GridSizeWidth(); ++x) {
        for (std::int32_t y = 0; y < grid.GridSizeHeight(); ++y) {
            const InventoryItem* item = grid.GetItem(x, y);
            // An item answers for each cell it covers: one of 2 by 3 is met six times, and the
            // five repeats are skipped here.
            if (!item || !seen.insert(item).second) continue;
            saved.savedItems.push_back({item->data->itemName, item->onGridPositionX,
                                        item->onGridPositionY, item->rotated, item->currentAmmo});
        }
    }
    return saved;
}

namespace {

/// Builds one saved item on the grid; false when its place is taken or outside the grid.
bool RebuildItem(ItemGrid& grid, const SavedItemData& saved, std::shared_ptr<const ItemData> kind) {
    GameObject* object = Instantiate(grid.itemTemplate, grid.transform());
    object->name = saved.itemName;
    auto* item = object->GetComponent<InventoryItem>();
    item->Set(std::move(kind));
    item->currentAmmo = saved.currentAmmo;
    // The record holds no reveal state, so restored items come back revealed.
    item->SetRevealState(InventoryItem::RevealState::Revealed);
    // Rotation comes before the space check so that the width and height tested are those of the
    // turned item.
    if (saved.isRotated) item->Rotate();
    // A hand-edited or damaged file may overlap items; never let two share a cell.
    if (!grid.CheckAvailableSpace(saved.positionX, saved.positionY, item->WIDTH(),
                                  item->HEIGHT())) {
        // The object already hangs under the grid, so a rejected item has to be removed again.
        DestroyImmediate(object);
        return false;
    }
    grid.PlaceItem(*item, saved.positionX, saved.positionY);
    return true;
}

}  // namespace

void SavedGridCodec::Restore(ItemGrid& grid, const SavedGridData& saved) {
    grid.ClearAllItems();
    const std::string& gridName = grid.gameObject()->name;
    if (!grid.itemDatabase || !grid.itemTemplate) {
        Log::Error("[SaveManager] 网格 '" + gridName +
                   "' 缺少物品数据库或物品模板，无法加载物品。");
        return;
    }
    for (const SavedItemData& entry : saved.savedItems) {
        auto kind = grid.itemDatabase->GetItemByName(entry.itemName);
        if (!kind) continue;
        // Entries are placed in saved order, so when two overlap the earlier one keeps its cells.
        if (!RebuildItem(grid, entry, std::move(kind))) {
            Log::Warning("[SaveManager] 存档中的物品 '" + entry.itemName + "' 在网格 '" + gridName +
                         "' 中的位置无效或已被占用，已跳过。");
        }
    }
}

}  // namespace satchel
