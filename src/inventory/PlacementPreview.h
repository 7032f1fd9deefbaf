#pragma once
// Whether a drop would be taken, asked without changing or logging anything.

#include "engine/math/Vec2Int.h"

namespace satchel {

class InventoryItem;
class ItemGrid;

/// Answers "would this drop succeed?" by the same rules the drop itself follows, so the
/// landing highlight and the quick move can ask it every frame.
class PlacementPreview {
public:
    /// True when dropping the item with its top-left at `cell` of `target` would leave it
    /// there: placed on free cells, put back on its own cells, or swapped with the one item
    /// under it, which then fits where the moving item came from.
    static bool WouldPlace(const ItemGrid& target, const InventoryItem& item, Vec2Int cell);
};

}  // namespace satchel
