/*
 * Adds up item values across the backpack's grids and writes the sum to a label. CountedGrids
 * picks the grids for the sum, the subscriptions and the emptying alike, so the safe box is left
 * out of all three. Start subscribes once; after that, a placement or removal recomputes the sum
 * from the cells rather than adjusting a running figure.
 */
#include "src/inventory/InventoryValueCalculator.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

std::vector<ItemGrid*> InventoryValueCalculator::CountedGrids() const {
    std::vector<ItemGrid*> counted;
    for (const Ref<ItemGrid>& grid : backpackGrids) {
        if (grid && !grid->isSafeBoxGrid) counted.push_back(grid.get());
    }
    return counted;
}

void InventoryValueCalculator::Start() {
    // Bound to this component: they end when it is destroyed.
    auto changed = [this](InventoryItem* item) { OnInventoryChanged(item); };
    // The list is read once here: a grid added to backpackGrids later is summed, but its changes
    // trigger no redraw.
    for (ItemGrid* grid : CountedGrids()) {
        grid->OnItemPlaced.Subscribe(*this, changed);
        grid->OnItemRemoved.Subscribe(*this, changed);
    }
    // Items placed before the subscriptions existed are picked up here.
    UpdateTotalValueDisplay();
}

std::int32_t InventoryValueCalculator::GetTotalValue() const {
    // Summed wide and capped, so that a backpack of dear items cannot wrap round to a debt.
    std::int64_t total = 0;
    for (ItemGrid* grid : CountedGrids()) {
        std::set<const InventoryItem*> counted;
        for (std::int32_t x = 0; x < grid->GridSizeWidth(); ++x) {
            for (std::int32_t y = 0; y < grid->GridSizeHeight(); ++y) {
                const InventoryItem* item = grid->GetItem(x, y);
                // An item is found in each cell it covers; the set counts it once, so a 2x3 item
                // worth 100 adds 100, not 600. Items in the cells must have data.
                if (item && counted.insert(item).second) total += item->data->value;
            }
        }
    }
    // Two items worth 1500000000 each sum to 3000000000 and come out as 2147483647.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

void InventoryValueCalculator::UpdateTotalValueDisplay() {
    if (!totalValueText)
        Log::Error(
            "<color=red>[InventoryValueCalculator]</color> 总价值文本 (totalValueText) 未设置！");
    std::int32_t total = GetTotalValue();
    if (totalValueText) totalValueText->SetText(textPrefix + std::to_string(total));
}

void InventoryValueCalculator::ForceRefreshUI() {
    UpdateTotalValueDisplay();
    Log::Info(
        "<color=yellow>[InventoryValueCalculator]</color> "
        "接收到开关背包指令，已强制刷新总价值显示。");
}

void InventoryValueCalculator::ClearBackpackGrids() {
    Log::Info("正在清空所有背包网格（非保险箱）...");
    for (ItemGrid* grid : CountedGrids()) {
        grid->ClearAllItems();
        Log::Info("已清空网格: " + grid->gameObject()->name);
    }
}

void InventoryValueCalculator::OnInventoryChanged(InventoryItem* /*item*/) {
    UpdateTotalValueDisplay();
}

}  // namespace satchel
