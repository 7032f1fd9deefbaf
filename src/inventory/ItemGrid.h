#pragma once
// A grid container on the canvas: the backpack grids, the weapon slot, chest and safe box grids.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "src/inventory/GridOccupancy.h"
#include "src/inventory/ItemEnums.h"

namespace satchel {

class Canvas;
class InventoryItem;
class ItemDatabase;
class RectTransform;

/// Holds items in cells of 145 × 145 UI units on its rectangle (pivot at the centre). The
/// occupancy rules live in its GridOccupancy; this component moves the items' rectangles,
/// raises the events and writes the log lines of each operation.
class ItemGrid : public Component {
public:
    /// Cell size in UI units (the same on both axes).
    static constexpr float tileSizeWidth = GridOccupancy::tileSize;
    static constexpr float tileSizeHeight = GridOccupancy::tileSize;
    /// Least seconds between two pointer trace lines of one kind.
    static constexpr float logInterval = 0.5f;

    /// Times of the last pointer trace lines of the two kinds.
    float lastLogTime = 0.0f;
    float lastLogTime2 = 0.0f;
    /// Marks the home safe box grid.
    bool isSafeBoxGrid = false;
    /// Catalogue used when the grid rebuilds items from stored names.
    const ItemDatabase* itemDatabase = nullptr;
    /// Item template instantiated when the grid rebuilds items from stored names.
    Template itemTemplate;
    /// FirearmOnly marks the weapon slot.
    GridType allowedItemType = GridType::Any;
    /// Raised after a placement wrote an item into the cells.
    Event<InventoryItem*> OnItemPlaced;
    /// Raised after an item of this grid left the cells.
    Event<InventoryItem*> OnItemRemoved;
    /// The grid's rectangle.
    Ref<RectTransform> rectTransform;
    /// Size in columns and rows; the current size once initialised.
    std::int32_t gridSizeWidth = 4;
    std::int32_t gridSizeHeight = 2;
    /// When set, the grid starts with dynamicGridSize.
    bool useDynamicSize = false;
    /// The size asked for at run time.
    Vec2Int dynamicGridSize{4, 2};
    /// Last pointer position from the top-left corner (y down), in UI units.
    Vec2 positionOnTheGrid;
    /// Last cell computed from a pointer position.
    Vec2Int tileGridPosition;
    /// The canvas holding the grid.
    Ref<Canvas> parentCanvas;

    /// The current size in columns and rows.
    std::int32_t GridSizeWidth() const { return gridSizeWidth; }
    std::int32_t GridSizeHeight() const { return gridSizeHeight; }
    /// The cells.
    const GridOccupancy& occupancy() const { return cells_; }

    /// Rebuilds the grid empty at a new size, destroying the items in its cells.
    void Init(std::int32_t width, std::int32_t height);
    /// Switches to a run-time size and rebuilds.
    void SetGridSize(std::int32_t width, std::int32_t height);
    /// Places the item children already lying on the grid in the cells under them.
    void RegisterExistingItems();
    /// The cell under a screen point, always inside the grid.
    Vec2Int GetTileGridPosition(Vec2 mousePosition);
    /// Local position of the item's centre when its top-left cell is (posX, posY).
    Vec2 CalculatePositionOnGrid(const InventoryItem& item, std::int32_t posX,
                                 std::int32_t posY) const;
    /// Direct placement: the footprint must lie inside; cells are overwritten untested.
    void PlaceItem(InventoryItem& item, std::int32_t posX, std::int32_t posY);
    /// Validated placement with the grid-type, same-place, overlap and swap rules. True when
    /// the item now lies at (posX, posY), or at (0, 0) in the weapon slot, which holds one
    /// item; after a swap `overlapItem` is the displaced item, which lies in no cell until the
    /// caller places it.
    bool PlaceItem(InventoryItem& item, std::int32_t posX, std::int32_t posY,
                   InventoryItem*& overlapItem);
    /// Empties the item's footprint cells.
    void ClearGridReference(InventoryItem& item);
    /// Takes the item covering a cell out of the cells; nullptr for an empty cell.
    InventoryItem* PickUpItem(std::int32_t x, std::int32_t y);
    /// The item covering a cell, or nullptr.
    InventoryItem* GetItem(std::int32_t x, std::int32_t y) const;
    /// The first free place for the item in its current turn.
    std::optional<Vec2Int> FindSpaceForObject(const InventoryItem& itemToInsert) const;
    /// True when the rectangle lies inside and is free but for `itemToIgnore`.
    bool CheckAvailableSpace(std::int32_t posX, std::int32_t posY, std::int32_t width,
                             std::int32_t height,
                             const InventoryItem* itemToIgnore = nullptr) const;
    /// True when the rectangle lies inside and covers at most one item other than
    /// `itemToIgnore`, stored in `overlapItem`.
    bool StrictOverlapCheckWithIgnore(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                      std::int32_t height, InventoryItem*& overlapItem,
                                      const InventoryItem* itemToIgnore) const;
    /// Destroys every item object under the grid and empties all cells.
    void ClearAllItems();
    /// Writes a safe box grid to a page file of the data folder.
    void SaveItemsToJson(const std::string& saveFileName) const;
    /// Replaces a safe box grid's items by those of a page file of the data folder.
    void LoadItemsFromJson(const std::string& saveFileName);

    void Awake() override;

private:
    void Adopt(InventoryItem& item, std::int32_t posX, std::int32_t posY);
    void PlaceInSamePlace(InventoryItem& item);
    void FinishMove(InventoryItem& item, std::int32_t posX, std::int32_t posY);
    bool ShouldTrace(float& lastTime) const;

    GridOccupancy cells_;
};

}  // namespace satchel
