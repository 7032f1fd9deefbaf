#pragma once
// The rectangle that shows where a dragged item would land.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace satchel {

class Image;
class InventoryItem;
class ItemGrid;
class RectTransform;
class Transform;

/// Draws the landing footprint of the dragged item over the grid under the pointer, tinted
/// by whether the drop would be taken.
class InventoryHighlight : public Component {
public:
    /// The rectangle drawn over the landing cells.
    Ref<RectTransform> highlighter;
    /// The highlighter's parent when the component was created.
    Ref<Transform> originalParent;
    /// Tint while the drop would be taken.
    Color acceptedColor = Color(0.35f, 0.85f, 0.4f, 0.45f);
    /// Tint while the drop would be refused.
    Color refusedColor = Color(0.9f, 0.25f, 0.22f, 0.45f);

    /// Shows or hides the highlighter.
    void Show(bool b);
    /// Measures the item's footprint in its current turn.
    void SetSize(const InventoryItem& targetItem);
    /// Puts the highlighter over the footprint at (posX, posY) of the grid.
    void SetPosition(const ItemGrid& targetGrid, const InventoryItem& targetItem, std::int32_t posX,
                     std::int32_t posY);
    /// Moves the highlighter above the grid's items, or back to its own parent for none.
    void SetParent(ItemGrid* targetGrid);
    /// Tints the highlighter for a drop that would be taken or refused.
    void ShowVerdict(bool accepted);

    void Awake() override;

private:
    Image* highlighterImage() const;
    void RememberOriginalParent();
};

}  // namespace satchel
