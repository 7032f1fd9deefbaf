/*
 * Passes a destination's description, cost and scene to the departure panel found in Start, adding
 * a red warning with the backpack's value when the destination is high risk.
 */
#include "src/base/ExplorationTrigger.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/base/ExplorationConfirmPanel.h"
#include "src/inventory/InventoryValueCalculator.h"

namespace satchel {

namespace {

/// The warning of a high-risk departure: what death there would take.
std::string RiskLine() {
    const InventoryValueCalculator* backpack = FindObjectOfType<InventoryValueCalculator>(true);
    // Without a calculator in the scene the warning shows a value of 0.
    const std::int32_t value = backpack ? backpack->GetTotalValue() : 0;
    return Format("<color=red>高危地图：死亡将失去背包中全部物品（价值 ${0:N0}）</color>", value);
}

}  // namespace

void ExplorationTrigger::Start() {
    confirmPanel = FindObjectOfType<ExplorationConfirmPanel>(true);
    if (!confirmPanel) Log::Error("场景中找不到 ExplorationConfirmPanel！");
}

void ExplorationTrigger::TriggerExploration() {
    if (!confirmPanel) return;
    // A destination without high risk sends an empty text, which hides the panel's risk line.
    confirmPanel->ShowPanel(locationDescription, staminaCost, sceneNameToLoad,
                            isHighRisk ? RiskLine() : std::string());
}

}  // namespace satchel
