#pragma once
// The model half of an item that lies in grids: its kind, its turn and its place.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "src/inventory/ItemData.h"

namespace satchel {

/// What the occupancy rules know of an item. The inventory item component is one; tests use
/// plain ones. Grids hold items by Ref, so a destroyed item leaves its cells empty.
class GridItem {
public:
    virtual ~GridItem() = default;

    std::shared_ptr<const ItemData> data;  // the item's kind
    std::int32_t currentAmmo = -1;         // loaded bullets of a firearm; -1: not yet filled
    std::int32_t onGridPositionX = 0;      // top-left cell of the footprint
    std::int32_t onGridPositionY = 0;
    bool rotated = false;  // footprint turned by 90 degrees

    /// Footprint columns in the current turn.
    std::int32_t WIDTH() const { return rotated ? data->height : data->width; }
    /// Footprint rows in the current turn.
    std::int32_t HEIGHT() const { return rotated ? data->width : data->height; }
    /// The name log lines use for this item (its object's name).
    virtual const std::string& ObjectName() const = 0;
    /// The token shared with every Ref to this item; cleared when the item is destroyed.
    virtual const std::shared_ptr<LifeToken>& life() const = 0;
};

}  // namespace satchel
