/*
 * Keeps one live manager that opens and hides the tooltip, and checks each frame whether the item
 * it was opened for is still there and active.
 */
#include "src/inventory/TooltipManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemTooltip.h"

namespace satchel {

void TooltipManager::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    if (tooltip) tooltip->Hide();
}

void TooltipManager::Update() {
    if (!showsItem_) return;
    InventoryItem* item = itemForTooltipAction.get();
    if (!item || !item->gameObject()->activeInHierarchy()) HideTooltip();
}

void TooltipManager::ShowTooltip(std::shared_ptr<const ItemData> data, RectTransform* itemRect) {
    if (!tooltip) return;
    Log::Info("<color=cyan>[TooltipManager.ShowTooltip]</color> 请求显示提示框: " +
              (data ? data->itemName : std::string("（无数据）")));
    // The caller sets itemForTooltipAction before this call. Remembering that there was one lets
    // Update tell a tooltip whose item has vanished from one opened without an item.
    showsItem_ = static_cast<bool>(itemForTooltipAction);
    StartRoutine(tooltip->Show(std::move(data), itemRect));
}

void TooltipManager::HideTooltip() {
    if (tooltip) {
        if (tooltip->canvasGroup && tooltip->canvasGroup->alpha > 0.0f)
            Log::Info("<color=gray>[TooltipManager.HideTooltip]</color> 正在隐藏提示框。");
        // A show still running is stopped before hiding, or it could bring the tooltip back
        // afterwards.
        StopAllRoutines();
        tooltip->Hide();
    }
    itemForTooltipAction = nullptr;
    showsItem_ = false;
}

}  // namespace satchel
