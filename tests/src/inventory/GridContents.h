#pragma once
// A grid's items as "name@x,y" (with "r" when turned), each once, read column by column.

#include <string>
#include <vector>

#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

inline std::vector<std::string> GridContents(const ItemGrid& grid) {
    std::vector<std::string> found;
    for (int x = 0; x < grid.GridSizeWidth(); ++x) {
        for (int y = 0; y < grid.GridSizeHeight(); ++y) {
            const InventoryItem* item = grid.GetItem(x, y);
            if (item && item->onGridPositionX == x && item->onGridPositionY == y) {
                found.push_back(item->data->itemName + "@" + std::to_string(x) + "," +
                                std::to_string(y) + (item->rotated ? "r" : ""));
            }
        }
    }
    return found;
}

}  // namespace satchel
