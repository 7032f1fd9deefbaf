#include "src/inventory/PlacementPreview.h"

#include "engine/core/Log.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

namespace {

bool Overlaps(Vec2Int aAt, Vec2Int aSize, Vec2Int bAt, Vec2Int bSize) {
    return aAt.x < bAt.x + bSize.x && bAt.x < aAt.x + aSize.x && aAt.y < bAt.y + bSize.y &&
           bAt.y < aAt.y + aSize.y;
}

}  // namespace

bool PlacementPreview::WouldPlace(const ItemGrid& target, const InventoryItem& item, Vec2Int cell) {
    const ItemGrid* source = item.parentGrid.get();
    bool fromHere = source == &target;
    PlacementDecision decision;
    {
        Log::Silence dryRun;
        decision =
            target.occupancy().DecidePlacement(item, cell.x, cell.y, target.allowedItemType,
                                               fromHere, source ? &source->occupancy() : nullptr);
    }
    switch (decision.outcome) {
        case PlacementOutcome::Placed:
        case PlacementOutcome::SamePlace:
            return true;
        case PlacementOutcome::Swapped: {
            // Within one grid the displaced item must not land on the moving item's new cells.
            if (!fromHere) return true;
            const GridItem& displaced = *decision.overlapItem;
            return !Overlaps({item.onGridPositionX, item.onGridPositionY},
                             {displaced.WIDTH(), displaced.HEIGHT()}, cell,
                             {item.WIDTH(), item.HEIGHT()});
        }
        default:
            return false;
    }
}

}  // namespace satchel
