/*
 * Asks the target grid's occupancy rules about a drop and reduces their decision to a yes or no
 * with a cell.
 */
#include "src/inventory/PlacementPreview.h"

#include "engine/core/Log.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

PlacementPreview::Verdict PlacementPreview::Judge(const ItemGrid& target, const InventoryItem& item,
                                                  Vec2Int cell) {
    const ItemGrid* source = item.parentGrid.get();
    // Lives until the return, muting what the decision would log.
    Log::Silence dryRun;
    // An item that lies in no grid passes a null source.
    PlacementDecision decision = target.occupancy().DecidePlacement(
        item, cell.x, cell.y, target.allowedItemType, source == &target,
        source ? &source->occupancy() : nullptr);
    bool accepted = decision.outcome == PlacementOutcome::Placed ||
                    decision.outcome == PlacementOutcome::SamePlace ||
                    decision.outcome == PlacementOutcome::Swapped;
    return {accepted, decision.place};
}

}  // namespace satchel
