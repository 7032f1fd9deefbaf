/*
 * Ties a grid of cells to the UI objects lying in it: cells_ knows which item covers which cell,
 * and this code keeps transforms, parentGrid and events in step with it. The direct PlaceItem
 * checks the footprint, writes the cells, reparents the item and then raises OnItemPlaced. The
 * overload with overlapItem first asks cells_ for a decision and may push another item out before
 * it goes the direct way. Picking up or clearing empties the cells but leaves parentGrid set, so a
 * later placement still knows where the item came from.
 */
#include "src/inventory/ItemGrid.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/SafeBoxPageFile.h"

namespace satchel {

namespace {

// The cast holds because this class writes only InventoryItems into cells_; a null pointer stays
// null.
InventoryItem* AsInventoryItem(GridItem* item) {
    return static_cast<InventoryItem*>(item);
}

std::string LocalPositionText(const InventoryItem& item) {
    Vec3 p = item.transform()->localPosition();
    return Format("({0:F2}, {1:F2}, {2:F2})", p.x, p.y, p.z);
}

}  // namespace

void ItemGrid::Awake() {
    // Found before Init, which sizes it; Init in turn comes before RegisterExistingItems, which
    // needs the cells laid out.
    rectTransform = dynamic_cast<RectTransform*>(transform());
    parentCanvas = gameObject()->GetComponentInParent<Canvas>(true);
    if (useDynamicSize) {
        Init(dynamicGridSize.x, dynamicGridSize.y);
    } else {
        Init(gridSizeWidth, gridSizeHeight);
    }
    RegisterExistingItems();
}

void ItemGrid::Init(std::int32_t width, std::int32_t height) {
    // Destroyed before Reset, after which cells_ no longer leads to them.
    for (GridItem* item : cells_.Items()) Destroy(AsInventoryItem(item)->gameObject());
    cells_.Reset(width, height);
    if (rectTransform)
        rectTransform->SetSizeDelta({width * tileSizeWidth, height * tileSizeHeight});
    gridSizeWidth = width;
    gridSizeHeight = height;
}

// Before Awake the rectangle is not yet looked up, so only the cells and sizes change; Awake then
// runs Init again with the dynamic size kept here.
void ItemGrid::SetGridSize(std::int32_t width, std::int32_t height) {
    useDynamicSize = true;
    dynamicGridSize = {width, height};
    Init(width, height);
}

void ItemGrid::RegisterExistingItems() {
    // Walks a copy, because PlaceItem reparents the child and may change the live list.
    for (Transform* child : std::vector<Transform*>(transform()->children())) {
        auto* item = child->gameObject()->GetComponent<InventoryItem>();
        if (!item || !item->data) continue;
        Vec3 pivot = child->position();
        Vec2Int cell = GetTileGridPosition({pivot.x, pivot.y});
        Log::Info(Format("Registering existing item '{0}' at grid position ({1}, {2})",
                         child->gameObject()->name, cell.x, cell.y));
        PlaceItem(*item, cell.x, cell.y);
    }
}

bool ItemGrid::ShouldTrace(float& lastTime) const {
    if (Time::time - lastTime < logInterval) return false;
    lastTime = Time::time;
    return true;
}

Vec2Int ItemGrid::GetTileGridPosition(Vec2 mousePosition) {
    if (ShouldTrace(lastLogTime))
        Log::Info(Format("<color=cyan>[GridPos]</color> Mouse: ({0:F1}, {1:F1})", mousePosition.x,
                         mousePosition.y));
    std::optional<Vec2> local;
    if (rectTransform)
        local =
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform, mousePosition);
    // With no rectangle or a failed conversion, the tile is worked out from the local origin.
    Vec2 point = local.value_or(Vec2::zero());
    // Has its own timer: sharing the first would let the trace above use up the interval and
    // silence this one.
    if (ShouldTrace(lastLogTime2))
        Log::Info(
            Format("<color=cyan>[GridPos]</color> Local: ({0:F1}, {1:F1})", point.x, point.y));
    positionOnTheGrid = cells_.PositionOnTheGrid(point);
    tileGridPosition = cells_.TileAt(positionOnTheGrid);
    return tileGridPosition;
}

Vec2 ItemGrid::CalculatePositionOnGrid(const InventoryItem& item, std::int32_t posX,
                                       std::int32_t posY) const {
    return cells_.CalculatePositionOnGrid(item.WIDTH(), item.HEIGHT(), posX, posY);
}

void ItemGrid::Adopt(InventoryItem& item, std::int32_t posX, std::int32_t posY) {
    // The parent comes first, as the local position set below is measured from it.
    item.transform()->SetParent(transform(), false);
    Vec2 local = CalculatePositionOnGrid(item, posX, posY);
    item.transform()->SetLocalPosition({local.x, local.y, 0.0f});
}

void ItemGrid::PlaceItem(InventoryItem& item, std::int32_t posX, std::int32_t posY) {
    // The logged range is inclusive: width 3 at X 2 covers 2 to 4.
    Log::Info(
        Format("[PlaceItem] '{0}' -> ({1}, {2}), 尺寸 {3}x{4} (旋转: {5}), 网格 {6}x{7}, 范围 X "
               "{1}~{8}, Y {2}~{9}",
               item.ObjectName(), posX, posY, item.WIDTH(), item.HEIGHT(), item.rotated,
               gridSizeWidth, gridSizeHeight, posX + item.WIDTH() - 1, posY + item.HEIGHT() - 1));
    // A misfit returns with nothing changed and no event, and the caller is not told.
    if (!cells_.FootprintFitsForDirectPlacement(item, posX, posY)) return;
    Log::Info("<color=green>✓ 边界检查通过</color>");
    Log::Info(
        Format("<color=lightblue>[PlaceItem]</color> 正在放置物品 '{0}' 到网格坐标 ({1}, {2})。",
               item.ObjectName(), posX, posY));
    item.parentGrid = this;
    cells_.Write(item, posX, posY);
    Adopt(item, posX, posY);
    Log::Info(Format(
        "<color=lightblue>[PlaceItem]</color> 物品 '{0}' 已成功放置，其localPosition为 {1}。",
        item.ObjectName(), LocalPositionText(item)));
    // Raised once cells and transform are final, since listeners such as the value sum read the
    // cells back.
    OnItemPlaced.Raise(&item);
}

bool ItemGrid::PlaceItem(InventoryItem& item, std::int32_t posX, std::int32_t posY,
                         InventoryItem*& overlapItem) {
    ItemGrid* source = item.parentGrid.get();
    PlacementDecision decision = cells_.DecidePlacement(
        item, posX, posY, allowedItemType, source == this, source ? &source->cells_ : nullptr);
    // Bounds and type refusals leave overlapItem as it was passed in.
    if (decision.outcome == PlacementOutcome::Rejected) return false;
    overlapItem = AsInventoryItem(decision.overlapItem);
    if (decision.outcome == PlacementOutcome::Refused) return false;
    if (decision.outcome == PlacementOutcome::SamePlace) {
        PlaceInSamePlace(item);
        return true;
    }
    if (decision.outcome == PlacementOutcome::Swapped) {
        Log::Info("<color=orange>[ItemGrid]</color> Clearing overlap item: " +
                  overlapItem->ObjectName());
        // The displaced item leaves the cells before the new one is written; the caller gets it
        // through overlapItem and has to find it a place.
        ClearGridReference(*overlapItem);
    }
    // The decision's place counts here, not the requested posX and posY.
    FinishMove(item, decision.place.x, decision.place.y);
    return true;
}

void ItemGrid::PlaceInSamePlace(InventoryItem& item) {
    // Goes back to the item's stored cell, not the requested one. The OnItemPlaced below balances
    // the OnItemRemoved raised at pickup.
    cells_.Write(item, item.onGridPositionX, item.onGridPositionY);
    Adopt(item, item.onGridPositionX, item.onGridPositionY);
    OnItemPlaced.Raise(&item);
    Log::Error("你这样故意拿起物品又放下相同的位置是什么意思？");
}

void ItemGrid::FinishMove(InventoryItem& item, std::int32_t posX, std::int32_t posY) {
    PlaceItem(item, posX, posY);
    Log::Info("<color=green>[ItemGrid]</color> Item '" + item.ObjectName() +
              "' successfully placed and logic updated.");
}

void ItemGrid::ClearGridReference(InventoryItem& item) {
    cells_.Clear(item);
    // An item that already belongs to another grid raises no removal here.
    if (item.parentGrid == this) OnItemRemoved.Raise(&item);
}

InventoryItem* ItemGrid::PickUpItem(std::int32_t x, std::int32_t y) {
    InventoryItem* item = GetItem(x, y);
    if (!item) return nullptr;
    cells_.Clear(*item);
    OnItemRemoved.Raise(item);
    return item;
}

InventoryItem* ItemGrid::GetItem(std::int32_t x, std::int32_t y) const {
    return AsInventoryItem(cells_.GetItem(x, y));
}

std::optional<Vec2Int> ItemGrid::FindSpaceForObject(const InventoryItem& itemToInsert) const {
    return cells_.FindSpaceForObject(itemToInsert);
}

bool ItemGrid::CheckAvailableSpace(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                   std::int32_t height, const InventoryItem* itemToIgnore) const {
    return cells_.CheckAvailableSpace(posX, posY, width, height, itemToIgnore);
}

bool ItemGrid::StrictOverlapCheckWithIgnore(std::int32_t posX, std::int32_t posY,
                                            std::int32_t width, std::int32_t height,
                                            InventoryItem*& overlapItem,
                                            const InventoryItem* itemToIgnore) const {
    GridItem* found = nullptr;
    bool ok = cells_.StrictOverlapCheckWithIgnore(posX, posY, width, height, found, itemToIgnore);
    // Written whatever the result, so the caller's earlier value does not survive.
    overlapItem = AsInventoryItem(found);
    return ok;
}

void ItemGrid::ClearAllItems() {
    // Goes by children rather than cells, so items that never got a cell are destroyed too, while
    // other children stay. No OnItemRemoved is raised.
    for (Transform* child : transform()->children()) {
        if (child->gameObject()->GetComponent<InventoryItem>()) Destroy(child->gameObject());
    }
    cells_.Reset(gridSizeWidth, gridSizeHeight);
}

void ItemGrid::SaveItemsToJson(const std::string& saveFileName) const {
    SafeBoxPageFile::Save(*this, saveFileName);
}

void ItemGrid::LoadItemsFromJson(const std::string& saveFileName) {
    SafeBoxPageFile::Load(*this, saveFileName);
}

}  // namespace satchel
