#pragma once
// The drag state of the scene's inventory: which item is in the hand and where it may land.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "src/inventory/ItemData.h"

namespace satchel {

class GridInteract;
class InventoryHighlight;
class InventoryItem;
class ItemGrid;
class RectTransform;

/// Carries one item at a time from a grid to another: it lifts the item above the interface,
/// shows where it would land, turns it on request and, on release, places it, swaps it with
/// the one item under it, or sends it back to where it came from.
class InventoryController : public Component {
public:
    /// How a refused item travels back to its cell.
    enum class ReturnAnimType : std::int32_t {
        Snap = 0,
        Linear = 1,
        OutQuad = 2,
        OutBack = 3,
        OutElastic = 4,
        OutBounce = 5
    };

    /// Seconds since the watchdog of long drags last spoke.
    float debugDragTimer = 0.0f;
    /// Raised once when a drag starts and once when it ends, whatever the outcome.
    Event<> OnItemDragStart;
    Event<> OnItemDragEnd;
    /// The dragged item's turn, grid and top-left cell when the drag started.
    bool startRotationState = false;
    Ref<ItemGrid> originalGrid;
    Vec2Int originalPosition;
    /// The dragged item, or none.
    Ref<InventoryItem> selectedItem;
    /// The item displaced by the last swap.
    Ref<InventoryItem> overlapItem;
    /// The dragged item's rectangle.
    Ref<RectTransform> rectTransform;
    /// Kinds the developer keys draw from.
    std::vector<std::shared_ptr<const ItemData>> items;
    /// The item the developer keys make.
    Template itemTemplate;
    /// The top-level layer a dragged item is drawn in.
    Ref<RectTransform> canvasTransform;
    /// The landing rectangle (taken from the same object before the first frame if unset).
    Ref<InventoryHighlight> inventoryHighlight;
    /// Easing and seconds of the return of a refused item.
    ReturnAnimType returnAnimType = ReturnAnimType::OutQuad;
    float returnDuration = 0.4f;
    /// Offers the developer keys Q (an item in the hand) and W (an item into the grid).
    bool developerKeys = false;
    /// How far above the finger a touch drag draws the item's edge, in screen units.
    float touchLift = 60.0f;

    /// The grid under the pointer, or none.
    ItemGrid* SelectedItemGrid() const { return selectedItemGrid.get(); }
    /// Selects the grid under the pointer and moves the highlight over it.
    void SetSelectedItemGrid(ItemGrid* grid);

    /// Lifts the item into the hand (dropping one already held first).
    void StartDraggingItem(InventoryItem* item);
    /// Drops the held item where the pointer is, or sends it back.
    void StopDraggingItem();
    /// Turns the held item (the avatar's R key asks for it); false when nothing is held.
    bool RotateItem();
    /// Draws the held item at the pointer again after a turn put it back in its grid.
    void RefreshDraggedItemPosition();
    /// Follows the pointer of the drag: the mouse, or a finger (drawn above it).
    void DragTo(Vec2 pointerPosition, int pointerId);
    /// The landing cell of the held item in the grid under the pointer.
    Vec2Int GetTileGridPosition();
    /// True when a grid is under the pointer and the cell lies inside it.
    bool IsValidGridPosition(Vec2Int position) const;
    /// Places the highlight over the landing cells, tinted by whether they would take it.
    void HandleHighlightForDraggedItem();
    /// True while the item is the one in the hand.
    bool IsDragging(const InventoryItem* item) const;

    /// Moves the item to the first free place of an open grid on the other side (backpack ↔
    /// chest or safe box), turned when only the turned shape fits; false when none takes it.
    bool QuickMove(InventoryItem& item);
    /// A grid taking part in drag and drop; open while it shows and takes the pointer.
    void RegisterGrid(GridInteract& grid);
    void UnregisterGrid(GridInteract& grid);

    void Start() override;
    void Update() override;

private:
    void ReturnItemToOriginalPositionVisual();
    void AnimateReturnToLocalPosition();
    void PlayReturnAnimation(Vec2 targetLocalPos);
    void DropOutsideAnyGrid(InventoryItem& item);
    void DropOnGrid(InventoryItem& item, ItemGrid& target);
    void FinishSwap(InventoryItem& item, ItemGrid& target, InventoryItem& displaced);
    void ReturnRefusedItem(InventoryItem& item);
    void PutBackAtStart(InventoryItem& item);
    void RestoreStartTurn(InventoryItem& item);
    void DiscardConjured(InventoryItem& item);
    void EndDrag();
    Vec2 PointerPosition() const;
    Vec2 DrawnCentre() const;
    void FollowFingerGrid();
    bool DragPointerHeld() const;
    void EndLostDrag();
    void HandleDeveloperKeys();
    InventoryItem* MakeDeveloperItem();
    void InsertDeveloperItem(ItemGrid& grid);
    void CarryConjured();
    bool TryQuickMoveInto(InventoryItem& item, ItemGrid& target);

    Ref<ItemGrid> selectedItemGrid;
    Subscription turnedInGrid_;
    std::vector<Ref<GridInteract>> grids_;
    Vec2 pointerPosition_;
    int pointerId_ = -1;
    bool dragging_ = false;      // between a drag's start and its end event
    bool pointerKnown_ = false;  // a drag event has told where the pointer is
    bool carried_ = false;       // an item made by a developer key, following the mouse
};

}  // namespace satchel
