#pragma once
// The cells of an item grid and every rule about which item may lie where.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "src/inventory/GridItem.h"
#include "src/inventory/ItemEnums.h"

namespace satchel {

/// What a validated placement decided; the grid component carries it out.
enum class PlacementOutcome {
    Rejected,   // out of bounds or the wrong type: nothing changes, not even `overlapItem`
    Refused,    // the cells refuse it: nothing changes, and no item overlaps
    SamePlace,  // dropped where it lay: written back in place
    Placed,     // the footprint is free: place it
    Swapped,    // one other item is under it and fits where the moving item came from
};

/// The verdict of a validated placement, with the displaced item of a swap and the top-left
/// cell the item goes to (the weapon slot takes its one item at (0, 0) wherever it is dropped).
struct PlacementDecision {
    PlacementOutcome outcome = PlacementOutcome::Refused;
    GridItem* overlapItem = nullptr;
    Vec2Int place;
};

/// Occupancy of a grid of cells: x counts columns from the left, y rows from the top. Each
/// cell references at most one item; the model never owns or moves items, and a cell whose
/// item was destroyed reads as empty.
class GridOccupancy {
public:
    /// Cell size in UI units.
    static constexpr float tileSize = 145.0f;
    /// Candidate shifts of a turned item's top-left cell, tried in order.
    static constexpr std::array<Vec2Int, 7> rotationOffsets = {
        Vec2Int{0, 0}, Vec2Int{-1, 0}, Vec2Int{1, 0}, Vec2Int{0, -1},
        Vec2Int{0, 1}, Vec2Int{-2, 0}, Vec2Int{0, -2}};

    /// Replaces the cells by empty ones of this size.
    void Reset(std::int32_t width, std::int32_t height);
    /// The size in columns and rows.
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    /// The item covering a cell; nullptr for an empty cell or one outside.
    GridItem* GetItem(std::int32_t x, std::int32_t y) const;
    /// Every distinct item referenced by a cell, in first-cell order (row by row).
    std::vector<GridItem*> Items() const;

    /// True when the footprint at (posX, posY) fits; otherwise logs why the direct placement
    /// is refused.
    bool FootprintFitsForDirectPlacement(const GridItem& item, std::int32_t posX,
                                         std::int32_t posY) const;
    /// Writes the item into its footprint at (posX, posY) and records that place on the item.
    void Write(GridItem& item, std::int32_t posX, std::int32_t posY);
    /// Empties the inside cells of the item's footprint at its recorded place.
    void Clear(const GridItem& item);

    /// Decides a drop of the item at (posX, posY) by the grid-type, same-place, overlap and
    /// swap rules. `fromThisGrid` says the item was last placed here; `sourceGrid` is the
    /// grid it was last placed in (nullptr: none), where a displaced item must fit. A
    /// True (with a warning line) when the grid type refuses the item: anything but an unturned
    /// firearm in a FirearmOnly grid.
    static bool RefusedByGridType(const GridItem& item, GridType allowedItemType);
    /// FirearmOnly grid holds one item, at (0, 0): a drop anywhere on it goes there, and a
    /// firearm already there is swapped out.
    PlacementDecision DecidePlacement(const GridItem& item, std::int32_t posX, std::int32_t posY,
                                      GridType allowedItemType, bool fromThisGrid,
                                      const GridOccupancy* sourceGrid) const;

    /// True when the rectangle lies inside and references no item but `itemToIgnore`.
    bool CheckAvailableSpace(std::int32_t posX, std::int32_t posY, std::int32_t width,
                             std::int32_t height, const GridItem* itemToIgnore = nullptr) const;
    /// True when the rectangle lies inside and covers at most one item other than
    /// `itemToIgnore`, which is stored in `overlapItem`; logs a refusal.
    bool StrictOverlapCheckWithIgnore(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                      std::int32_t height, GridItem*& overlapItem,
                                      const GridItem* itemToIgnore) const;
    /// The first top-left cell, row by row from the top, where the item fits unturned as it
    /// is; none when there is none.
    std::optional<Vec2Int> FindSpaceForObject(const GridItem& itemToInsert) const;
    /// The first of the rotation offsets at which a w × h footprint starting at `from`
    /// shifted by it is free.
    std::optional<Vec2Int> FindRotationOffset(Vec2Int from, std::int32_t width,
                                              std::int32_t height) const;

    /// Local position of the centre of a w × h footprint with its top-left at (posX, posY),
    /// rounded to whole units with halves to even.
    Vec2 CalculatePositionOnGrid(std::int32_t itemWidth, std::int32_t itemHeight, std::int32_t posX,
                                 std::int32_t posY) const;
    /// A point local to the grid's centre, measured from the top-left corner (y downwards).
    Vec2 PositionOnTheGrid(Vec2 localPoint) const;
    /// The cell under a point measured from the top-left corner, clamped into the grid.
    Vec2Int TileAt(Vec2 positionOnTheGrid) const;

    // Queries with other bounds or overlap rules, for callers that need them.

    /// True when the cell lies inside.
    bool PositionCheck(std::int32_t posX, std::int32_t posY) const;
    /// True when the start cell and the rectangle's last column and row lie inside.
    bool BoundryCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                      std::int32_t height) const;
    /// True when the whole rectangle lies inside.
    bool StrictBoundryCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                            std::int32_t height) const;
    /// True when every cell of the rectangle is inside and empty.
    bool CheckAreaCompletelyFree(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                 std::int32_t height) const;
    /// False past the grid or at an item other than `overlapItem`; stores the first item
    /// found when `overlapItem` was empty.
    bool OverlapCheck(std::int32_t posX, std::int32_t posY, std::int32_t width, std::int32_t height,
                      GridItem*& overlapItem) const;
    /// Stores the first item other than `currentItem`; false at a second, different one.
    /// Cells outside the grid count as empty (callers test bounds first).
    bool StrictOverlapCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                            std::int32_t height, GridItem*& overlapItem,
                            const GridItem* currentItem) const;
    /// As StrictOverlapCheck, but false past the grid, logs a second item, and writes
    /// `overlapItem` only on success.
    bool EnhancedOverlapCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                              std::int32_t height, GridItem*& overlapItem,
                              const GridItem* currentItem) const;
    /// Writes the item back at its recorded place when that place is valid and fits.
    void RestoreItem(GridItem* item);
    /// Writes the item into the one cell (x, y) when it lies inside.
    void ForcePlaceItem(GridItem& item, std::int32_t x, std::int32_t y);

private:
    Ref<GridItem>& Cell(std::int32_t x, std::int32_t y) { return cells_[Index(x, y)]; }
    GridItem* At(std::int32_t x, std::int32_t y) const { return cells_[Index(x, y)].get(); }
    size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<size_t>(x) * height_ + y;
    }
    /// Visits a rectangle column by column; stops early when the visitor returns false.
    template <class Visitor>
    bool VisitColumnByColumn(std::int32_t posX, std::int32_t posY, std::int32_t width,
                             std::int32_t height, Visitor visit) const {
        for (std::int32_t x = posX; x < posX + width; ++x) {
            for (std::int32_t y = posY; y < posY + height; ++y) {
                if (!visit(x, y)) return false;
            }
        }
        return true;
    }
    PlacementDecision DecideSamePlace(const GridItem& item) const;
    PlacementDecision DecideMove(const GridItem& item, std::int32_t posX, std::int32_t posY,
                                 bool fromThisGrid, const GridOccupancy* sourceGrid) const;
    bool DisplacedItemFits(const GridItem& item, std::int32_t posX, std::int32_t posY,
                           const GridItem& overlap, bool fromThisGrid,
                           const GridOccupancy* sourceGrid) const;

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<Ref<GridItem>> cells_;
};

}  // namespace satchel
