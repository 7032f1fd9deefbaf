#pragma once
// Whether a drop would be taken, and where, asked without changing or logging anything.

#include "engine/math/Vec2Int.h"

namespace satchel {

class InventoryItem;
class ItemGrid;

/// Answers "would this drop succeed?" by the same rules the drop itself follows, so the
/// landing highlight and the quick move can ask it every frame.
class PlacementPreview {
public:
    /// The answer for one drop.
    struct Verdict {
        /// The item would stay there: on free cells, back on its own cells, or swapped with
        /// the one item under it, which then fits where the moving item came from.
        bool accepted = false;
        /// The top-left cell it would take (the weapon slot takes everything at (0, 0)).
        Vec2Int place;
    };

    /// The verdict on dropping the item with its top-left at `cell` of `target`.
    static Verdict Judge(const ItemGrid& target, const InventoryItem& item, Vec2Int cell);
};

}  // namespace satchel
