/*
 * Runs one inventory drag from pick-up to landing, plus a quick move that needs no drag. Picking
 * an item up records its grid, cell and turn, and the return paths restore from that record.
 * Pointer events and the per-frame update move the drawn item and preview its landing. The drop
 * either places the item, swaps it with the one beneath it, or sends it back. Ending the drag
 * comes last, because the return steps still read the held item. Items made by developer keys
 * share this path but have no starting grid, so a failed drop destroys them.
 */
#include "src/inventory/InventoryController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/inventory/GridInteract.h"
#include "src/inventory/InventoryHighlight.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/PlacementPreview.h"
#include "src/inventory/TooltipManager.h"

namespace satchel {

namespace {

Vec3 OnCanvas(Vec2 point) {
    return {point.x, point.y, 0.0f};
}

// The timer restarts after each report, so an item held over a grid is reported again roughly
// every 1.3 seconds.
constexpr float kLongDragSeconds = 1.3f;

// Snap never gets this far, because PlayReturnAnimation handles it first; the default branch
// therefore serves OutQuad.
Ease EaseOf(InventoryController::ReturnAnimType type) {
    switch (type) {
        case InventoryController::ReturnAnimType::Linear:
            return Ease::Linear;
        case InventoryController::ReturnAnimType::OutBack:
            return Ease::OutBack;
        case InventoryController::ReturnAnimType::OutElastic:
            return Ease::OutElastic;
        case InventoryController::ReturnAnimType::OutBounce:
            return Ease::OutBounce;
        default:
            return Ease::OutQuad;
    }
}

void HideTooltip() {
    if (TooltipManager::Instance) TooltipManager::Instance->HideTooltip();
}

// While this is off, pointer raycasts pass through the item to the grid beneath it. An item
// without a canvas group is left as it is.
void SetBlocksPointer(InventoryItem& item, bool blocks) {
    if (item.canvasGroup) item.canvasGroup->blocksRaycasts = blocks;
}

Vec2Int PlaceOf(const InventoryItem& item) {
    return {item.onGridPositionX, item.onGridPositionY};
}

}  // namespace

void InventoryController::Start() {
    if (!inventoryHighlight) inventoryHighlight = GetComponent<InventoryHighlight>();
}

// Null is an ordinary argument meaning that no grid is under the pointer. A drop then takes the
// outside path.
void InventoryController::SetSelectedItemGrid(ItemGrid* grid) {
    selectedItemGrid = grid;
    if (inventoryHighlight) inventoryHighlight->SetParent(grid);
}

// The null test matters: with nothing in the hand, a null argument would otherwise equal the empty
// reference and count as dragged.
bool InventoryController::IsDragging(const InventoryItem* item) const {
    return item && selectedItem.get() == item;
}

// ---- the drag ----

void InventoryController::StartDraggingItem(InventoryItem* item) {
    if (!item) return;
    HideTooltip();
    // The other item must be dropped before the fields below are overwritten, since its return
    // relies on its own starting grid, cell and turn.
    if (selectedItem && selectedItem.get() != item) StopDraggingItem();
    // A turn that re-fits the item in its grid also moves its rectangle there, so it has to be
    // drawn at the pointer again. EndDrag uses the stored token to unsubscribe.
    turnedInGrid_ = item->OnRotatedInGrid.Subscribe(
        *this, [this](InventoryItem*) { RefreshDraggedItemPosition(); });
    RectTransform* rect = item->rectTransform();
    // A return animation from an earlier drag may still be moving this rectangle and would compete
    // with the pointer.
    Tweens::Kill(rect, false);
    selectedItem = item;
    rectTransform = rect;
    // These three values are the way back. The item's cells are not cleared here: it keeps its
    // place in the grid until the drop.
    originalGrid = item->parentGrid;
    originalPosition = PlaceOf(*item);
    startRotationState = item->rotated;
    // Until DragTo or a developer key supplies a position, PointerPosition falls back to the
    // mouse.
    pointerKnown_ = false;
    carried_ = false;
    dragging_ = true;
    debugDragTimer = 0.0f;
    if (canvasTransform && rect) {
        rect->SetParent(canvasTransform.get(), true);
        rect->SetAsLastSibling();
    }
    OnItemDragStart.Raise();
}

void InventoryController::DragTo(Vec2 pointerPosition, int pointerId) {
    pointerPosition_ = pointerPosition;
    pointerId_ = pointerId;
    pointerKnown_ = true;
    // Ids from 0 up are fingers. The position must be stored first, because the grid lookup starts
    // from the drawn centre, which is derived from it.
    if (pointerId >= 0) FollowFingerGrid();
    if (rectTransform) rectTransform->SetPosition(OnCanvas(DrawnCentre()));
}

Vec2 InventoryController::PointerPosition() const {
    return pointerKnown_ || carried_ ? pointerPosition_ : Input::mousePosition();
}

// A finger would hide the item under it, so a touch drag draws the item above the finger;
// either way the item stays on screen, where it can still be seen and dropped.
Vec2 InventoryController::DrawnCentre() const {
    // The lift adds half the item's height to touchLift, so its lower edge, not its centre, clears
    // the finger. With tiles 100 units high, an item two cells high and a lift of 60, the centre
    // sits 160 units above the touch.
    Vec2 centre = PointerPosition();
    const InventoryItem* item = selectedItem.get();
    if (item && pointerKnown_ && pointerId_ >= 0)
        centre.y += touchLift + item->HEIGHT() * ItemGrid::tileSizeHeight * 0.5f;
    // The clamp bounds the centre, not the edges, so up to half of the item may still hang off the
    // screen.
    return {std::clamp(centre.x, 0.0f, Screen::size().x),
            std::clamp(centre.y, 0.0f, Screen::size().y)};
}

// For a touch the grid that counts is the one under the item, not the one under the finger.
void InventoryController::FollowFingerGrid() {
    GridInteract* under = nullptr;
    // Just the front hit is considered. If something that belongs to no grid covers the spot, the
    // selection becomes empty.
    std::vector<RaycastResult> hits = EventSystem::Get().RaycastAll(DrawnCentre());
    if (!hits.empty() && hits.front().gameObject)
        under = hits.front().gameObject->GetComponentInParent<GridInteract>();
    ItemGrid* grid = under ? under->itemGrid.get() : nullptr;
    // Selecting only on a change avoids re-parenting the highlight at each drag event.
    if (grid != selectedItemGrid.get()) SetSelectedItemGrid(grid);
}

Vec2Int InventoryController::GetTileGridPosition() {
    ItemGrid* grid = selectedItemGrid.get();
    if (!grid) return {};
    const InventoryItem* item = selectedItem.get();
    Vec2 p = item ? DrawnCentre() : Input::mousePosition();
    if (item) {
        // The pointer stands for the footprint's centre: step to the centre of its top-left cell.
        p.x -= (item->WIDTH() - 1) * ItemGrid::tileSizeWidth * 0.5f;
        // Screen y grows upwards while rows count downwards, so the top-left cell lies at smaller
        // x and larger y. A 3 × 2 item steps one whole tile left and half a tile up.
        p.y += (item->HEIGHT() - 1) * ItemGrid::tileSizeHeight * 0.5f;
    }
    Vec2Int cell = grid->GetTileGridPosition(p);
    if (item) {
        // Keeps the whole footprint inside: a 3-wide item in a 10-wide grid gets a column from 0
        // to 7. The upper limit is applied last, so an item too wide for the grid ends up negative
        // (4 wide in 3 columns gives -1), which IsValidGridPosition rejects.
        cell.x = std::min(std::max(cell.x, 0), grid->GridSizeWidth() - item->WIDTH());
        cell.y = std::min(std::max(cell.y, 0), grid->GridSizeHeight() - item->HEIGHT());
    }
    return cell;
}

// Tests this one cell only; a caller that cares about the whole footprint must check its bounds
// separately.
bool InventoryController::IsValidGridPosition(Vec2Int position) const {
    const ItemGrid* grid = selectedItemGrid.get();
    return grid && position.x >= 0 && position.x < grid->GridSizeWidth() && position.y >= 0 &&
           position.y < grid->GridSizeHeight();
}

void InventoryController::HandleHighlightForDraggedItem() {
    InventoryHighlight* highlight = inventoryHighlight.get();
    if (!highlight) return;
    InventoryItem* item = selectedItem.get();
    ItemGrid* grid = selectedItemGrid.get();
    if (!item || !grid) {
        highlight->Show(false);
        return;
    }
    // The cell is clamped, yet an item larger than the grid still fails the bounds test, and the
    // highlight is then hidden instead of judged.
    Vec2Int cell = GetTileGridPosition();
    bool inside = IsValidGridPosition(cell) && grid->occupancy().StrictBoundryCheck(
                                                   cell.x, cell.y, item->WIDTH(), item->HEIGHT());
    highlight->Show(inside);
    if (!inside) return;
    PlacementPreview::Verdict verdict = PlacementPreview::Judge(*grid, *item, cell);
    highlight->SetSize(*item);
    // Uses the verdict's place rather than the hovered cell, since the two can differ: a weapon
    // slot takes its item at (0, 0) wherever the pointer is.
    highlight->SetPosition(*grid, *item, verdict.place.x, verdict.place.y);
    highlight->ShowVerdict(verdict.accepted);
}

// True means that an item was held, not that it actually turned. Any redraw arrives through the
// OnRotatedInGrid subscription.
bool InventoryController::RotateItem() {
    InventoryItem* item = selectedItem.get();
    if (!item) return false;
    item->Rotate();
    return true;
}

// Lifts the item back to the top layer just as the start of the drag did, and does nothing once
// the item or its rectangle is gone.
void InventoryController::RefreshDraggedItemPosition() {
    RectTransform* rect = rectTransform.get();
    if (!selectedItem || !rect || !canvasTransform) return;
    rect->SetParent(canvasTransform.get(), true);
    rect->SetAsLastSibling();
    rect->SetPosition(OnCanvas(DrawnCentre()));
}

// ---- the drop ----

void InventoryController::StopDraggingItem() {
    InventoryItem* item = selectedItem.get();
    if (!item) {
        if (dragging_) EndDrag();  // the item went away while in the hand
        return;
    }
    Tweens::Kill(rectTransform.get(), true);
    if (ItemGrid* target = selectedItemGrid.get()) {
        DropOnGrid(*item, *target);
    } else {
        DropOutsideAnyGrid(*item);
    }
    // Must follow the drop: it empties selectedItem, which the return animation still needs.
    EndDrag();
}

void InventoryController::DropOutsideAnyGrid(InventoryItem& item) {
    Log::Info(
        "<color=orange>[Controller]</color> Invalid drop location. Returning item to original "
        "position.");
    if (!originalGrid) {
        DiscardConjured(item);
        return;
    }
    // A turn during the drag may have re-fitted the item in its grid: write it back as it was.
    if (item.rotated != startRotationState || PlaceOf(item) != originalPosition) {
        // Cells are cleared from the item's current place and shape, so this must precede
        // restoring the turn; a 1 × 3 item flipped first would clear the wrong cells. If neither
        // turn nor place changed, the grid still holds the item correctly and only its rectangle
        // has to travel.
        originalGrid->ClearGridReference(item);
        RestoreStartTurn(item);
        PutBackAtStart(item);
    }
    ReturnItemToOriginalPositionVisual();
}

void InventoryController::DropOnGrid(InventoryItem& item, ItemGrid& target) {
    Vec2Int cell = GetTileGridPosition();
    Log::Info(
        Format("<color=cyan>[Controller]</color> Attempting to place at grid position: "
               "({0}, {1})",
               cell.x, cell.y));
    Log::Info(Format("<color=cyan>[Controller]</color> Grid size: {0}x{1}", target.GridSizeWidth(),
                     target.GridSizeHeight()));
    Log::Info(
        Format("<color=cyan>[Controller]</color> Item size: {0}x{1}", item.WIDTH(), item.HEIGHT()));
    // Frees the item's own cells so that a short move overlapping its old footprint is not blocked
    // by itself. From here on a refused item is in no grid, which is why ReturnRefusedItem has to
    // write it back.
    if (originalGrid) originalGrid->ClearGridReference(item);
    InventoryItem* displaced = nullptr;
    if (!target.PlaceItem(item, cell.x, cell.y, displaced)) {
        ReturnRefusedItem(item);
        return;
    }
    if (displaced) FinishSwap(item, target, *displaced);
}

// On entry the moving item already lies in the target and the displaced one needs a new home. It
// gets the moving item's starting cell if kind and space allow; otherwise both items go back to
// where they were.
void InventoryController::FinishSwap(InventoryItem& item, ItemGrid& target,
                                     InventoryItem& displaced) {
    overlapItem = &displaced;
    // The place the moving item left must also take the displaced item's kind: a gun swapped
    // out of the weapon slot would otherwise leave a plain item in the slot, lost to the save.
    if (!GridOccupancy::RefusedByGridType(displaced, originalGrid->allowedItemType) &&
        originalGrid->CheckAvailableSpace(originalPosition.x, originalPosition.y, displaced.WIDTH(),
                                          displaced.HEIGHT())) {
        originalGrid->PlaceItem(displaced, originalPosition.x, originalPosition.y);
        overlapItem = nullptr;
        return;
    }
    Log::Error("Cannot place swapped item back to original position!");
    // The undo order matters: the moving item must leave the target before the displaced one
    // returns to those cells, and its turn is restored only after its cells are cleared in the
    // shape they were written.
    target.ClearGridReference(item);
    target.PlaceItem(displaced, displaced.onGridPositionX, displaced.onGridPositionY);
    RestoreStartTurn(item);
    originalGrid->PlaceItem(item, originalPosition.x, originalPosition.y);
    ReturnItemToOriginalPositionVisual();
}

void InventoryController::ReturnRefusedItem(InventoryItem& item) {
    if (!originalGrid) {
        DiscardConjured(item);
        return;
    }
    // The turn is restored before the item is written back, so that its footprint matches the
    // cells it started from.
    if (item.rotated != startRotationState) {
        Log::Info("放置失败，且物品旋转状态已改变。正在恢复原始旋转状态...");
        RestoreStartTurn(item);
    }
    PutBackAtStart(item);
    AnimateReturnToLocalPosition();
}

// Writes the item into its starting cell but leaves it drawn where it was, to travel back.
void InventoryController::PutBackAtStart(InventoryItem& item) {
    Vec3 onScreen = item.transform()->position();
    originalGrid->PlaceItem(item, originalPosition.x, originalPosition.y);
    item.transform()->SetPosition(onScreen);
}

// FlipTurn toggles, so the comparison makes a repeated call harmless.
void InventoryController::RestoreStartTurn(InventoryItem& item) {
    if (item.rotated != startRotationState) item.FlipTurn();
}

// An item made by a developer key has no cell to go back to.
void InventoryController::DiscardConjured(InventoryItem& item) {
    Log::Info("<color=orange>[Controller]</color> 开发者物品没有落点，已移除: " +
              item.data->itemName);
    Destroy(item.gameObject());
}

void InventoryController::EndDrag() {
    if (InventoryItem* item = selectedItem.get()) {
        // A conjured item was made transparent to the pointer; without this it could not be picked
        // up again after landing.
        SetBlocksPointer(*item, true);
        item->OnRotatedInGrid.Unsubscribe(turnedInGrid_);
    }
    selectedItem = nullptr;
    overlapItem = nullptr;
    pointerKnown_ = false;
    carried_ = false;
    dragging_ = false;
    if (inventoryHighlight) inventoryHighlight->Show(false);
    // Raised after the state is reset, so listeners already see an empty hand.
    OnItemDragEnd.Raise();
}

void InventoryController::ReturnItemToOriginalPositionVisual() {
    if (!rectTransform || !originalGrid) return;
    // The animation target is local to the grid, so the rectangle must be its child before the
    // move starts.
    rectTransform->SetParent(originalGrid->transform(), true);
    AnimateReturnToLocalPosition();
}

// The target depends on the item's size as well as its cell, so the starting turn has to be
// restored beforehand. Without a held item or a starting grid nothing moves.
void InventoryController::AnimateReturnToLocalPosition() {
    InventoryItem* item = selectedItem.get();
    if (!item || !originalGrid) return;
    PlayReturnAnimation(
        originalGrid->CalculatePositionOnGrid(*item, originalPosition.x, originalPosition.y));
}

void InventoryController::PlayReturnAnimation(Vec2 targetLocalPos) {
    RectTransform* rect = rectTransform.get();
    if (!rect) return;
    Tweens::Kill(rect, false);
    Vec3 target = OnCanvas(targetLocalPos);
    if (returnAnimType == ReturnAnimType::Snap) {
        rect->SetLocalPosition(target);
        return;
    }
    Tweens::LocalMove(rect, target, returnDuration).SetEase(EaseOf(returnAnimType));
}

// ---- every frame ----

void InventoryController::Update() {
    // The item was destroyed while held, so its reference reads as empty although the drag never
    // ended. Ending it here still raises the end event that matches the start.
    if (dragging_ && !selectedItem) {
        Log::Warning("<color=orange>[Controller]</color> 拖拽中的物品已被移除。");
        EndDrag();
    }
    if (developerKeys) HandleDeveloperKeys();
    // A carried item has no drag pointer, so it must not reach the lost-pointer test. Since the
    // keys are handled just before, an item made by Q is already carried in the same frame.
    if (carried_) {
        CarryConjured();
    } else if (selectedItem && pointerKnown_ && !DragPointerHeld()) {
        EndLostDrag();
    }
    if (!selectedItemGrid) {
        if (inventoryHighlight) inventoryHighlight->Show(false);
        // Leaving the grids restarts the count, so the watchdog measures an unbroken stay over a
        // selected grid.
        debugDragTimer = 0.0f;
        return;
    }
    HandleHighlightForDraggedItem();
    if (!selectedItem) return;
    debugDragTimer += Time::deltaTime;
    if (debugDragTimer > kLongDragSeconds) {
        Log::Error(Format("<color=red>[Controller]</color> 物品 '{0}' 已被拖拽超过 {1:F1} 秒。",
                          selectedItem->ObjectName(), kLongDragSeconds));
        debugDragTimer = 0.0f;
    }
}

bool InventoryController::DragPointerHeld() const {
    const PointerEventData* pointer = EventSystem::Get().pointer(pointerId_);
    if (!pointer) return false;
    // For a finger, the existence of its pointer data is enough; for the mouse the left button
    // must also be down.
    return pointerId_ >= 0 || Input::GetMouseButton(MouseButton::Left);
}

// The pointer of the drag went away without a release (a cancelled touch, the mouse let go
// outside the window): the item goes back rather than staying in the air.
void InventoryController::EndLostDrag() {
    Log::Warning("<color=orange>[Controller]</color> 拖拽的指针已消失，物品返回原位。");
    // Deselecting the grid forces the outside path of the drop. Otherwise the item would land
    // wherever the pointer was last seen.
    SetSelectedItemGrid(nullptr);
    StopDraggingItem();
}

// ---- developer keys ----

void InventoryController::HandleDeveloperKeys() {
    // Only over an open grid, so that Q and W stay the movement keys everywhere else.
    ItemGrid* grid = selectedItemGrid.get();
    // A grid stays selected after its panel hides; only a grid on screen takes the keys.
    if (!grid || !grid->gameObject()->activeInHierarchy() || selectedItem) return;
    if (Input::GetKeyDown(Key::Q)) {
        if (InventoryItem* item = MakeDeveloperItem()) {
            // StartDraggingItem resets carried_, so the flag can only be set afterwards. From then
            // on PointerPosition reads the stored position instead of the mouse, so that is filled
            // in at once.
            StartDraggingItem(item);
            carried_ = true;
            pointerPosition_ = Input::mousePosition();
        }
    } else if (Input::GetKeyDown(Key::W)) {
        InsertDeveloperItem(*grid);
    }
}

InventoryItem* InventoryController::MakeDeveloperItem() {
    if (items.empty() || !itemTemplate || !canvasTransform) return nullptr;
    GameObject* object = Instantiate(itemTemplate, canvasTransform.get());
    auto* item = object ? object->GetComponent<InventoryItem>() : nullptr;
    if (!item) return nullptr;
    item->Set(items[Random::Range(0, static_cast<int>(items.size()))]);
    item->transform()->SetPosition(OnCanvas(Input::mousePosition()));
    // Keeps the new item from hiding the grid beneath it from the pointer. Whoever keeps the item
    // must turn this back on: EndDrag does so for a carried one, InsertDeveloperItem for a placed
    // one.
    SetBlocksPointer(*item, false);
    return item;
}

void InventoryController::InsertDeveloperItem(ItemGrid& grid) {
    InventoryItem* item = MakeDeveloperItem();
    if (!item) return;
    std::optional<Vec2Int> place = grid.FindSpaceForObject(*item);
    if (!place) {
        Log::Warning("<color=orange>[Controller]</color> 网格没有空位放入开发者物品: " +
                     item->data->itemName);
        Destroy(item->gameObject());
        return;
    }
    grid.PlaceItem(*item, place->x, place->y);
    SetBlocksPointer(*item, true);
}

// A conjured item follows the mouse and lands at the next press.
void InventoryController::CarryConjured() {
    // Stored before the press is tested, because the drop works out its landing cell from this
    // position.
    pointerPosition_ = Input::mousePosition();
    if (rectTransform) rectTransform->SetPosition(OnCanvas(pointerPosition_));
    if (Input::GetMouseButtonDown(MouseButton::Left)) StopDraggingItem();
}

// ---- open grids and the quick move ----

void InventoryController::RegisterGrid(GridInteract& grid) {
    // Removing first prevents duplicates. A grid registered again moves to the end of the list,
    // and that order decides which grid a quick move tries first.
    UnregisterGrid(grid);
    grids_.emplace_back(&grid);
}

void InventoryController::UnregisterGrid(GridInteract& grid) {
    // Also sweeps out entries whose grid has been destroyed.
    std::erase_if(grids_, [&grid](const Ref<GridInteract>& g) { return !g || g.get() == &grid; });
}

bool InventoryController::QuickMove(InventoryItem& item) {
    ItemGrid* source = item.parentGrid.get();
    // Refused during a drag, whose recorded starting place would no longer match if items moved
    // underneath it.
    if (!source || selectedItem) return false;
    // A source grid that is not registered counts as the player's side, so its items go to the
    // other side.
    bool fromPlayer = true;
    for (const Ref<GridInteract>& grid : grids_) {
        if (grid && grid->itemGrid.get() == source) fromPlayer = grid->playerSide;
    }
    bool anyOpen = false;
    for (const Ref<GridInteract>& grid : grids_) {
        if (!grid || grid->playerSide == fromPlayer || !grid->IsOpen()) continue;
        // Remembered so that the message about missing space appears only when an open grid was
        // tried, not when the other side is closed.
        anyOpen = true;
        if (TryQuickMoveInto(item, *grid->itemGrid)) return true;
    }
    if (anyOpen)
        Log::Info("<color=orange>[Controller]</color> 另一侧没有能放下的空位: " +
                  item.data->itemName);
    return false;
}

bool InventoryController::TryQuickMoveInto(InventoryItem& item, ItemGrid& target) {
    for (bool turn : {false, true}) {
        // Turning a square item such as 2 × 2 changes nothing, so the second pass is skipped.
        if (turn && item.data->width == item.data->height) break;
        // Try the shape on without touching the cells the item still lies in.
        item.rotated ^= turn;
        std::optional<Vec2Int> place = target.FindSpaceForObject(item);
        // Free cells alone are not enough: the preview's verdict must accept the place too.
        bool takes = place && PlacementPreview::Judge(target, item, *place).accepted;
        // The same exclusive-or undoes the trial turn, and does nothing in the unturned pass. The
        // item must have its real shape again before its old cells are cleared.
        item.rotated ^= turn;
        if (!takes) continue;
        // Clear, turn, then place: the old cells are released in the shape they were written, and
        // the target receives the shape that was tested. A 1 × 3 item thus moves into a free 3 × 1
        // row on the second pass.
        item.parentGrid->ClearGridReference(item);
        if (turn) item.FlipTurn();
        InventoryItem* displaced = nullptr;
        target.PlaceItem(item, place->x, place->y, displaced);
        Log::Info(Format("<color=green>[Controller]</color> 快速移动 '{0}' 到 {1} ({2}, {3})",
                         item.data->itemName, target.gameObject()->name, place->x, place->y));
        return true;
    }
    return false;
}

}  // namespace satchel
