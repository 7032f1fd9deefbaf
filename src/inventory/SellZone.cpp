/*
 * Handles the pointer events of a selling area: a dragged item entering it sets the highlight,
 * leaving or dropping restores the colour read in Awake, and a drop may also pay the player and
 * destroy the item. DraggedItem decides what counts as an item, so dragging anything else neither
 * highlights nor sells.
 */
#include "src/inventory/SellZone.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "src/game/PlayerStats.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

namespace {

InventoryItem* DraggedItem(const PointerEventData& eventData) {
    GameObject* dragged = eventData.pointerDrag.get();
    return dragged ? dragged->GetComponent<InventoryItem>() : nullptr;
}

}  // namespace

void SellZone::Awake() {
    sellZoneImage = GetComponent<Image>();
    if (sellZoneImage) originalColor = sellZoneImage->color;
}

void SellZone::Tint(Color color) {
    // A zone without an image still sells; it just shows no highlight.
    if (sellZoneImage) sellZoneImage->color = color;
}

void SellZone::OnPointerEnter(PointerEventData& eventData) {
    if (eventData.dragging && DraggedItem(eventData)) Tint(highlightColor);
}

void SellZone::OnPointerExit(PointerEventData& eventData) {
    if (eventData.dragging) Tint(originalColor);
}

void SellZone::OnDrop(PointerEventData& eventData) {
    Log::Info("一个物品被拖放到了售卖区域！");
    if (InventoryItem* item = DraggedItem(eventData)) {
        const ItemData& data = *item->data;
        if (!data.isSellable) {
            Log::Warning("<color=orange>物品 '" + data.itemName + "' 无法被售卖！</color>");
        } else if (data.isSpecial) {
            Log::Warning("<color=orange>特殊物品 '" + data.itemName + "' 无法被售卖！</color>");
        } else {
            if (PlayerStats::Instance) {
                PlayerStats::Instance->AddMoney(data.value);
                Log::Info(Format("<color=green>成功售卖 '{0}'，获得 ${1}！</color>", data.itemName,
                                 data.value));
            }
            // The grid lets go of the item before it is destroyed, so no cell is left referring to
            // it.
            if (ItemGrid* grid = item->parentGrid.get()) grid->ClearGridReference(*item);
            Destroy(item->gameObject());
        }
    }
    // Reached after a sale, a refusal or a drop of something else, so the highlight never outlasts
    // the drop.
    Tint(originalColor);
}

}  // namespace satchel
