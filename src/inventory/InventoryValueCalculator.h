#pragma once
// The worth of everything in the backpack, kept on a label, and the backpack's emptying.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

class InventoryItem;
class ItemGrid;
class Text;

/// Sums the value of the items in the backpack grids (never the safe box's) and redraws the
/// sum whenever one of them places or removes an item.
class InventoryValueCalculator : public Component {
public:
    /// The grids counted; a safe box grid among them is skipped.
    std::vector<Ref<ItemGrid>> backpackGrids;
    /// The label showing the sum.
    Ref<Text> totalValueText;
    /// The words before the sum.
    std::string textPrefix = "当前价值: ";

    /// The summed value of every distinct item in the counted grids.
    std::int32_t GetTotalValue() const;
    /// Writes the current sum on the label.
    void UpdateTotalValueDisplay();
    /// Redraws on the backpack's open/close control.
    void ForceRefreshUI();
    /// Destroys every item of the counted grids (death on a high-risk map).
    void ClearBackpackGrids();
    /// A counted grid placed or removed an item.
    void OnInventoryChanged(InventoryItem* item);

    void Start() override;

private:
    std::vector<ItemGrid*> CountedGrids() const;
};

}  // namespace satchel
