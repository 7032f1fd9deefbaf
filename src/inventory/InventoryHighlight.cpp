/*
 * Places one shared rectangle over the cells where an item would land. Its position is local to
 * its parent, so SetParent should choose the grid before SetPosition computes a spot in it. With
 * no highlighter set, the calls do nothing.
 */
#include "src/inventory/InventoryHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

void InventoryHighlight::Awake() {
    RememberOriginalParent();
}

void InventoryHighlight::RememberOriginalParent() {
    // Keeps the first parent found. SetParent calls this again, before it moves the rectangle, for
    // a highlighter that was assigned after Awake.
    if (highlighter && !originalParent) originalParent = highlighter->parent();
}

void InventoryHighlight::Show(bool b) {
    if (highlighter) highlighter->gameObject()->SetActive(b);
}

void InventoryHighlight::SetSize(const InventoryItem& targetItem) {
    if (!highlighter) return;
    highlighter->SetSizeDelta({targetItem.WIDTH() * ItemGrid::tileSizeWidth,
                               targetItem.HEIGHT() * ItemGrid::tileSizeHeight});
}

void InventoryHighlight::SetPosition(const ItemGrid& targetGrid, const InventoryItem& targetItem,
                                     std::int32_t posX, std::int32_t posY) {
    if (!highlighter) return;
    Vec2 local = targetGrid.CalculatePositionOnGrid(targetItem, posX, posY);
    highlighter->SetLocalPosition({local.x, local.y, 0.0f});
}

void InventoryHighlight::SetParent(ItemGrid* targetGrid) {
    if (!highlighter) return;
    RememberOriginalParent();
    Transform* parent = targetGrid ? targetGrid->transform() : originalParent.get();
    if (!parent) return;
    highlighter->SetParent(parent, false);
    // Later siblings draw over earlier ones, so the highlight stays visible above the grid's
    // items.
    highlighter->SetAsLastSibling();
}

void InventoryHighlight::ShowVerdict(bool accepted) {
    if (Image* image = highlighterImage()) image->color = accepted ? acceptedColor : refusedColor;
}

Image* InventoryHighlight::highlighterImage() const {
    return highlighter ? highlighter->gameObject()->GetComponent<Image>() : nullptr;
}

}  // namespace satchel
