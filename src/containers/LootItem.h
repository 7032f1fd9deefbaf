#pragma once
// One row of a chest's loot table.

#include <memory>

#include "src/inventory/ItemData.h"

namespace satchel {

/// An item a chest may yield, with its weight in the draw. A row without an item yields
/// nothing when drawn.
struct LootItem {
    std::shared_ptr<const ItemData> itemData;  // the item this row yields, or none
    float dropChance = 0.0f;                   // weight in the draw, not a probability
};

}  // namespace satchel
