#pragma once
// One item lying in a chest, as the chest remembers it between openings.

#include <memory>

#include "engine/math/Vec2Int.h"
#include "src/inventory/ItemData.h"

namespace satchel {

/// An item of a chest's contents and where it lies in the chest's grid.
struct ChestItemState {
    std::shared_ptr<const ItemData> itemData;  // the item's kind
    Vec2Int position;                          // top-left cell in the chest's grid
    bool isRotated = false;                    // lies turned by 90 degrees
};

}  // namespace satchel
