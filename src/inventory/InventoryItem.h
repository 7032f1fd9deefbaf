#pragma once
// A placed item: a small UI rectangle showing an item of the catalogue in a grid.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "src/inventory/GridItem.h"

namespace satchel {

class CanvasGroup;
class Image;
class InventoryController;
class ItemGrid;
class RectTransform;

/// One copy of an item kind lying in a grid (or on its way between grids). It draws a
/// background tinted by rarity and the item's icon, hides the icon until revealed, and turns
/// by 90 degrees in place. A short press on it is a click (its tooltip, or a quick move on a
/// double click); moving the pointer carries it away through the drag controller.
class InventoryItem : public Component,
                      public GridItem,
                      public IPointerDownHandler,
                      public IDragHandler,
                      public IPointerUpHandler {
public:
    /// How far a chest has revealed the item.
    enum class RevealState : std::int32_t { Unrevealed = 0, Revealing = 1, Revealed = 2 };

    /// The grid in which the item was last placed.
    Ref<ItemGrid> parentGrid;
    /// The reveal state; only a revealed item can be clicked or dragged.
    RevealState currentState = RevealState::Revealed;
    /// The item's own UI group (added when the object has none).
    Ref<CanvasGroup> canvasGroup;
    /// Tinted with the rarity colour.
    Ref<Image> background;
    /// Shows the item's icon; visible only when revealed.
    Ref<Image> itemIconImage;
    /// Shown while unrevealed.
    Ref<GameObject> unrevealedVisuals;
    /// Shown while being revealed.
    Ref<GameObject> revealingVisuals;
    /// Raised after the item turned in its grid (it may have shifted and was put back under
    /// the grid's rectangle), so whoever is dragging it can rebuild its layout.
    Event<InventoryItem*> OnRotatedInGrid;

    /// The scene's drag controller (found at the first press).
    Ref<InventoryController> inventoryController;
    /// Game time of the last press.
    float pointerDownTimer = 0.0f;
    /// A press released sooner than this without a drag is a click.
    static constexpr float CLICK_TIME_THRESHOLD = 0.3f;
    /// A press on this item is in progress.
    bool isPointerDown = false;
    /// The press has turned into a drag.
    bool hasDragged = false;

    /// Takes the item's kind: fills a new firearm, shows the icon, tints the background and
    /// sizes the rectangle to the unturned footprint.
    void Set(std::shared_ptr<const ItemData> itemData);
    /// Shows the visuals of a reveal state and lets the pointer reach a revealed item only.
    void SetRevealState(RevealState state);
    /// The reveal state.
    RevealState GetCurrentState() const { return currentState; }
    /// Turns the item by 90 degrees: in its grid it moves a little when it must, or stays
    /// unturned when there is no room; outside a grid it only flips.
    void Rotate();
    /// Flips the turn and the rectangle's rotation, searching no room (for putting an item
    /// back as it was).
    void FlipTurn();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    /// The item's rectangle.
    RectTransform* rectTransform() const;
    /// The object's name.
    const std::string& ObjectName() const override { return gameObject()->name; }
    /// The object's life token, so grids see the item go when it is destroyed.
    const std::shared_ptr<LifeToken>& life() const override { return Object::life(); }

    void Awake() override;

private:
    CanvasGroup& EnsureCanvasGroup();
    void ApplyTurn();
    void TintBackground();
    void RotateInGrid(ItemGrid& grid);
    InventoryController* controller();
    void Clicked(int clickCount);
};

}  // namespace satchel
