/*
 * Drives an item's rectangle: Set binds its definition and look, SetRevealState decides whether
 * the pointer reaches it, and the pointer handlers sort a press into click or drag. OnPointerDown
 * starts a press, the first OnDrag hands the item to the drag controller, and OnPointerUp ends the
 * drag or, after a short press, passes on to Clicked. Rotation without a grid just flips the flag
 * and the transform; with one, the item gives up its cells, searches for room and is placed again,
 * which raises the grid's removal and placement events.
 */
#include "src/inventory/InventoryItem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "src/inventory/GridOccupancy.h"
#include "src/inventory/InventoryController.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/RarityColorManager.h"
#include "src/inventory/TooltipManager.h"

namespace satchel {

namespace {

std::string ColorText(Color c) {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", c.r, c.g, c.b, c.a);
}

void ShowOnlyIn(const Ref<GameObject>& visuals, bool shown) {
    if (visuals) visuals->SetActive(shown);
}

}  // namespace

void InventoryItem::Awake() {
    EnsureCanvasGroup();
}

CanvasGroup& InventoryItem::EnsureCanvasGroup() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<CanvasGroup>();
    return *canvasGroup;
}

RectTransform* InventoryItem::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void InventoryItem::Set(std::shared_ptr<const ItemData> itemData) {
    data = std::move(itemData);
    // -1 marks a count not yet set. With a maxAmmo of 30, a fresh firearm goes from -1 to 30,
    // while one that already holds 12, or 0, keeps it.
    if (currentAmmo == -1 && data->itemType == ItemType::Firearm) currentAmmo = data->maxAmmo;
    if (itemIconImage) itemIconImage->sprite = data->itemIcon;
    TintBackground();
    // Takes the unturned width and height because the turn comes from ApplyTurn's rotation; the
    // turned footprint here would apply it twice.
    if (RectTransform* rect = rectTransform())
        rect->SetSizeDelta(
            {data->width * GridOccupancy::tileSize, data->height * GridOccupancy::tileSize});
}

void InventoryItem::TintBackground() {
    if (!background || !RarityColorManager::Instance) {
        Log::Error("<color=red>[InventoryItem.Set]</color> 尝试为 '" + data->itemName +
                   "' 设置颜色失败：RarityColorManager.Instance 为空！");
        return;
    }
    // Rarity supplies the colour only; the background's own alpha stays, such as the 0.85 the
    // template gives it.
    Color color =
        RarityColorManager::Instance->GetColor(data->rarity).WithAlpha(background->color.a);
    background->color = color;
    Log::Info(Format(
        "<color=lime>[InventoryItem.Set]</color> 成功为物品 '{0}' (稀有度: {1}) 设置背景颜色为 {2}",
        data->itemName, ItemRarityName(data->rarity), ColorText(color)));
}

void InventoryItem::SetRevealState(RevealState state) {
    currentState = state;
    bool revealed = state == RevealState::Revealed;
    ShowOnlyIn(unrevealedVisuals, state == RevealState::Unrevealed);
    ShowOnlyIn(revealingVisuals, state == RevealState::Revealing);
    if (itemIconImage) itemIconImage->gameObject()->SetActive(revealed);
    CanvasGroup& group = EnsureCanvasGroup();
    group.blocksRaycasts = revealed;
    group.interactable = revealed;
}

void InventoryItem::ApplyTurn() {
    // Sets an absolute angle from the flag, so repeated calls do not add up.
    transform()->SetLocalRotation(Quat::Euler(0.0f, 0.0f, rotated ? 90.0f : 0.0f));
}

void InventoryItem::FlipTurn() {
    rotated = !rotated;
    ApplyTurn();
}

void InventoryItem::Rotate() {
    if (ItemGrid* grid = parentGrid.get()) {
        RotateInGrid(*grid);
        return;
    }
    rotated = !rotated;
    ApplyTurn();
}

void InventoryItem::RotateInGrid(ItemGrid& grid) {
    // The search below gets only a position and a size, so it cannot tell this item's own cells
    // from another's; they must be freed first.
    grid.ClearGridReference(*this);
    Log::Info("先把物品从当前位置“拿起来”（清理旧占位）");
    rotated = !rotated;
    Log::Info("临时改变旋转状态来检查新形状");
    Vec2Int from{onGridPositionX, onGridPositionY};
    std::optional<Vec2Int> offset = grid.occupancy().FindRotationOffset(from, WIDTH(), HEIGHT());
    if (!offset) {
        Log::Warning("<color=orange>[Rotate]</color> 物品 '" + data->itemName +
                     "' 旋转失败：空间绝对不足！");
        // The flip is undone before placing, since PlaceItem reads the footprint from it. The
        // angle needs no undo because ApplyTurn has not run yet.
        rotated = !rotated;
        grid.PlaceItem(*this, from.x, from.y);
        return;
    }
    Log::Info(Format("<color=green>[Rotate]</color> 智能旋转成功！偏移: ({0}, {1})", offset->x,
                     offset->y));
    // For example, a start of (3, 2) with an offset of (-1, 0) puts the item at (2, 2).
    Vec2Int to = from + *offset;
    onGridPositionX = to.x;
    onGridPositionY = to.y;
    ApplyTurn();
    grid.PlaceItem(*this, to.x, to.y);
    Vec2 local = grid.CalculatePositionOnGrid(*this, to.x, to.y);
    transform()->SetLocalPosition({local.x, local.y, 0.0f});
    OnRotatedInGrid.Raise(this);
    Log::Info(Format("<color=green>[Rotate]</color> 物品 '{0}' 旋转成功！新位置: ({1}, {2})",
                     ObjectName(), to.x, to.y));
}

// ---- the pointer ----

// Looked up at the first press rather than at creation: chests and the safe box make many
// items, most of which are never touched.
InventoryController* InventoryItem::controller() {
    if (!inventoryController) inventoryController = FindObjectOfType<InventoryController>(true);
    return inventoryController.get();
}

void InventoryItem::OnPointerDown(PointerEventData& eventData) {
    if (currentState != RevealState::Revealed || eventData.button != MouseButton::Left) return;
    if (TooltipManager::Instance) TooltipManager::Instance->HideTooltip();
    isPointerDown = true;
    hasDragged = false;
    pointerDownTimer = Time::time;
}

void InventoryItem::OnDrag(PointerEventData& eventData) {
    InventoryController* drag = controller();
    if (!isPointerDown || !drag) return;
    if (!hasDragged) {
        // Set before the controller is asked, so the release is not taken for a click even if the
        // controller did not take the item.
        hasDragged = true;
        drag->StartDraggingItem(this);
        // Lets raycasts pass through the carried item to what lies under the pointer; OnPointerUp
        // turns them back on.
        EnsureCanvasGroup().blocksRaycasts = false;
    }
    if (drag->IsDragging(this)) drag->DragTo(eventData.position, eventData.pointerId);
}

void InventoryItem::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left || !isPointerDown) return;
    isPointerDown = false;
    float held = Time::time - pointerDownTimer;
    Log::Info(
        Format("<color=cyan>[InventoryItem.OnPointerUp]</color> 按下时长: {0}s, 是否拖拽过: {1}",
               held, hasDragged));
    if (hasDragged) {
        InventoryController* drag = controller();
        if (drag && drag->IsDragging(this)) drag->StopDraggingItem();
        EnsureCanvasGroup().blocksRaycasts = true;
    } else if (held < CLICK_TIME_THRESHOLD) {
        // A press held for 0.2 s counts as a click; one of 0.5 s without a drag does nothing.
        Clicked(eventData.clickCount);
    }
}

// A double click sends the item across to the other open grid; a single one shows its tooltip.
void InventoryItem::Clicked(int clickCount) {
    InventoryController* drag = controller();
    // Without a controller, or when the quick move fails, a double click falls through to the
    // tooltip.
    if (clickCount >= 2 && drag && drag->QuickMove(*this)) return;
    TooltipManager* tooltips = TooltipManager::Instance.get();
    if (!tooltips) return;
    tooltips->itemForTooltipAction = this;
    tooltips->ShowTooltip(data, rectTransform());
}

}  // namespace satchel
