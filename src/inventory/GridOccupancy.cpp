/*
 * Keeps which item lies in which cell of a grid and answers whether an item can be placed, swapped
 * or turned there. DecidePlacement only judges: it returns an outcome, a place and possibly an
 * item to displace, and the cells change through Write, Clear, RestoreItem, ForcePlaceItem and
 * Reset. A footprint is the item's top-left cell plus WIDTH and HEIGHT in its current turn, with
 * rows counted downwards. Cells and the item's own stored position must agree, because Clear and
 * the swap rules find an item's cells from that position.
 */
#include "src/inventory/GridOccupancy.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace satchel {

// Empties the grid as well as resizing it; items that lay in it keep their stored positions.
// Negative sizes become 0, which leaves a grid without cells where PositionCheck refuses every
// position.
void GridOccupancy::Reset(std::int32_t width, std::int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign(static_cast<size_t>(width_) * height_, Ref<GridItem>());
}

bool GridOccupancy::PositionCheck(std::int32_t posX, std::int32_t posY) const {
    return posX >= 0 && posY >= 0 && posX < width_ && posY < height_;
}

GridItem* GridOccupancy::GetItem(std::int32_t x, std::int32_t y) const {
    return PositionCheck(x, y) ? At(x, y) : nullptr;
}

// Scans row by row from the top, so items come in the order of their first cell met. An item
// covering several cells is listed once.
std::vector<GridItem*> GridOccupancy::Items() const {
    std::vector<GridItem*> items;
    for (std::int32_t y = 0; y < height_; ++y) {
        for (std::int32_t x = 0; x < width_; ++x) {
            GridItem* item = At(x, y);
            if (item && std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(item);
        }
    }
    return items;
}

bool GridOccupancy::FootprintFitsForDirectPlacement(const GridItem& item, std::int32_t posX,
                                                    std::int32_t posY) const {
    // The last covered cell is start + size - 1: an item 3 wide at column 8 ends at column 10,
    // which is outside a grid 10 wide.
    std::int32_t endX = posX + item.WIDTH() - 1;
    std::int32_t endY = posY + item.HEIGHT() - 1;
    bool outX = endX >= width_ || posX < 0;
    bool outY = endY >= height_ || posY < 0;
    if (!outX && !outY) return true;
    Log::Error("<color=red>❌ PlaceItem 失败: 超出边界!</color>");
    Log::Error(Format("  endX({0}) >= gridWidth({1}) = {2}", endX, width_, outX));
    Log::Error(Format("  endY({0}) >= gridHeight({1}) = {2}", endY, height_, outY));
    Log::Error("<color=red>物品将不会被放置,这就是消失的原因!</color>");
    return false;
}

// Stores the item in its footprint and records the place on the item. Cells outside the grid are
// skipped and earlier occupants are overwritten, so bounds and overlap must be checked first. The
// item's former cells are not emptied here; Clear must run before this call, while the item still
// holds its old position.
void GridOccupancy::Write(GridItem& item, std::int32_t posX, std::int32_t posY) {
    VisitColumnByColumn(posX, posY, item.WIDTH(), item.HEIGHT(),
                        [&](std::int32_t x, std::int32_t y) {
                            if (PositionCheck(x, y)) Cell(x, y) = &item;
                            return true;
                        });
    item.onGridPositionX = posX;
    item.onGridPositionY = posY;
}

// Finds the cells from the item's stored position and current turn, so it must run before either
// changes. It empties them without comparing who is in them.
void GridOccupancy::Clear(const GridItem& item) {
    VisitColumnByColumn(item.onGridPositionX, item.onGridPositionY, item.WIDTH(), item.HEIGHT(),
                        [&](std::int32_t x, std::int32_t y) {
                            if (PositionCheck(x, y)) Cell(x, y).Reset();
                            return true;
                        });
}

// Only a FirearmOnly grid refuses by kind, and there a firearm must also be unturned. The item's
// data must be set, as it is read without a check.
bool GridOccupancy::RefusedByGridType(const GridItem& item, GridType allowedItemType) {
    if (allowedItemType != GridType::FirearmOnly) return false;
    if (item.data->itemType != ItemType::Firearm) {
        Log::Warning("<color=red>[ItemGrid]</color> 放置失败：此网格只允许放置枪支。");
        return true;
    }
    if (item.rotated) {
        Log::Warning(
            "<color=red>[ItemGrid]</color> 放置失败：枪支必须横向（未旋转）放置才能放入武器栏！");
        return true;
    }
    return false;
}

PlacementDecision GridOccupancy::DecidePlacement(const GridItem& item, std::int32_t posX,
                                                 std::int32_t posY, GridType allowedItemType,
                                                 bool fromThisGrid,
                                                 const GridOccupancy* sourceGrid) const {
    // The weapon slot is one place, not a grid of places: two firearms in it would leave the
    // hand and the slot disagreeing about which one is held.
    if (allowedItemType == GridType::FirearmOnly) posX = posY = 0;
    // The order matters: bounds come first, then the grid's type, and only then is the item's own
    // place told apart from a move. A stored position means something here only if the item came
    // from this grid, hence fromThisGrid.
    PlacementDecision decision;
    if (!StrictBoundryCheck(posX, posY, item.WIDTH(), item.HEIGHT())) {
        Log::Error(
            Format("<color=red>[ItemGrid]</color> Cannot place item at ({0}, {1}) - out of bounds",
                   posX, posY));
        decision.outcome = PlacementOutcome::Rejected;
    } else if (RefusedByGridType(item, allowedItemType)) {
        decision.outcome = PlacementOutcome::Rejected;
    } else if (fromThisGrid && posX == item.onGridPositionX && posY == item.onGridPositionY) {
        decision = DecideSamePlace(item);
    } else {
        decision = DecideMove(item, posX, posY, fromThisGrid, sourceGrid);
    }
    // The helpers leave the place empty, so it is filled in here for each outcome, with the weapon
    // slot's request already moved to (0, 0).
    decision.place = {posX, posY};
    return decision;
}

PlacementDecision GridOccupancy::DecideSamePlace(const GridItem& item) const {
    // The position is unchanged but the turn may not be: a 3x1 item turned in place needs 1x3
    // cells, and the two new ones may belong to another item. Its own cells are ignored.
    if (!CheckAvailableSpace(item.onGridPositionX, item.onGridPositionY, item.WIDTH(),
                             item.HEIGHT(), &item)) {
        Log::Warning(
            "<color=orange>[ItemGrid]</color> 物品旋转后体积变大，原地放回会导致重叠！拒绝放置。");
        return {};
    }
    Log::Info(
        "<color=cyan>[ItemGrid]</color> Item is being placed at its current position. No action "
        "needed.");
    return {PlacementOutcome::SamePlace, nullptr, {}};
}

PlacementDecision GridOccupancy::DecideMove(const GridItem& item, std::int32_t posX,
                                            std::int32_t posY, bool fromThisGrid,
                                            const GridOccupancy* sourceGrid) const {
    Log::Info(Format(
        "<color=yellow>[ItemGrid]</color> Received request to place '{0}' at ({1}, {2}). Item "
        "size: ({3}, {4})",
        item.ObjectName(), posX, posY, item.WIDTH(), item.HEIGHT()));
    // The moving item's own cells count as free only within this grid, so it can shift by less
    // than its size. One other item in the target area makes this a swap; two or more refuse the
    // move.
    GridItem* overlap = nullptr;
    if (!StrictOverlapCheckWithIgnore(posX, posY, item.WIDTH(), item.HEIGHT(), overlap,
                                      fromThisGrid ? &item : nullptr)) {
        Log::Error("<color=red>[ItemGrid]</color> Strict Overlap Check FAILED.");
        return {};
    }
    if (!overlap) return {PlacementOutcome::Placed, nullptr, {}};
    if (DisplacedItemFits(item, posX, posY, *overlap, fromThisGrid, sourceGrid))
        return {PlacementOutcome::Swapped, overlap, {}};
    Log::Error(Format(
        "<color=red>[ItemGrid]</color> Invalid Swap: Overlapped item '{0}' ({1}x{2}) cannot fit "
        "into source item '{3}' original space ({4}x{5}).",
        overlap->ObjectName(), overlap->WIDTH(), overlap->HEIGHT(), item.ObjectName(), item.WIDTH(),
        item.HEIGHT()));
    return {};
}

// The displaced item goes, unturned as it is, to the moving item's former top-left cell. An
// item that lies in no grid has no former place, so it cannot swap. Within one grid that
// place must also stay clear of the cells the moving item is about to take.
bool GridOccupancy::DisplacedItemFits(const GridItem& item, std::int32_t posX, std::int32_t posY,
                                      const GridItem& overlap, bool fromThisGrid,
                                      const GridOccupancy* sourceGrid) const {
    // The source grid is checked with the moving item ignored, so its cells count as free even
    // while it is still written there.
    if (!sourceGrid) return false;
    Vec2Int former{item.onGridPositionX, item.onGridPositionY};
    if (!sourceGrid->CheckAvailableSpace(former.x, former.y, overlap.WIDTH(), overlap.HEIGHT(),
                                         &item))
        return false;
    // The two footprints are apart if one ends before the other starts, by column or by row. Say a
    // 2x1 item moves from (0, 0) to (1, 0) in one grid. A displaced 1x1 item at (2, 0) fits at (0,
    // 0), since 0 + 1 <= 1. A 2x1 item there would need columns 0 and 1, and column 1 is being
    // taken, so the swap is refused. Between different grids the cells cannot collide.
    bool apartFromTheMovingItem =
        former.x + overlap.WIDTH() <= posX || posX + item.WIDTH() <= former.x ||
        former.y + overlap.HEIGHT() <= posY || posY + item.HEIGHT() <= former.y;
    return !fromThisGrid || apartFromTheMovingItem;
}

// Succeeds only if each cell is inside the grid and either empty or held by itemToIgnore; with a
// null itemToIgnore any item blocks.
bool GridOccupancy::CheckAvailableSpace(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                        std::int32_t height, const GridItem* itemToIgnore) const {
    return VisitColumnByColumn(posX, posY, width, height, [&](std::int32_t x, std::int32_t y) {
        if (!PositionCheck(x, y)) return false;
        GridItem* item = At(x, y);
        return !item || item == itemToIgnore;
    });
}

// Allows at most one other item in the area, reported through overlapItem, which is null when the
// area is free. The same item met in several cells counts once. After a failure overlapItem may
// still hold the first item met, so it is only meaningful on success.
bool GridOccupancy::StrictOverlapCheckWithIgnore(std::int32_t posX, std::int32_t posY,
                                                 std::int32_t width, std::int32_t height,
                                                 GridItem*& overlapItem,
                                                 const GridItem* itemToIgnore) const {
    overlapItem = nullptr;
    return VisitColumnByColumn(posX, posY, width, height, [&](std::int32_t x, std::int32_t y) {
        if (!PositionCheck(x, y)) {
            Log::Error(
                Format("<color=red>[ItemGrid]</color> Position ({0}, {1}) is outside grid bounds "
                       "({2}x{3})",
                       x, y, width_, height_));
            return false;
        }
        GridItem* item = At(x, y);
        if (!item || item == itemToIgnore) return true;
        if (!overlapItem) {
            overlapItem = item;
        } else if (overlapItem != item) {
            Log::Error("Multiple different items detected in target area!");
            return false;
        }
        return true;
    });
}

// Takes the first free place, left to right and top to bottom, in the item's current turn only.
// The loops stop at the last start that fits: a 2-wide item in 5 columns tries 0 to 3. An item
// larger than the grid makes a limit negative, so nothing is tried and the result is empty.
std::optional<Vec2Int> GridOccupancy::FindSpaceForObject(const GridItem& itemToInsert) const {
    for (std::int32_t y = 0; y <= height_ - itemToInsert.HEIGHT(); ++y) {
        for (std::int32_t x = 0; x <= width_ - itemToInsert.WIDTH(); ++x) {
            if (CheckAvailableSpace(x, y, itemToInsert.WIDTH(), itemToInsert.HEIGHT()))
                return Vec2Int{x, y};
        }
    }
    return std::nullopt;
}

// The order of rotationOffsets sets the preference, as the first one that fits wins. No item is
// ignored, so a turning item still written in this grid blocks itself; clear it first.
std::optional<Vec2Int> GridOccupancy::FindRotationOffset(Vec2Int from, std::int32_t width,
                                                         std::int32_t height) const {
    for (Vec2Int offset : rotationOffsets) {
        Vec2Int candidate = from + offset;
        if (CheckAvailableSpace(candidate.x, candidate.y, width, height)) return offset;
    }
    return std::nullopt;
}

// Gives the centre of the footprint relative to the grid's centre, with y pointing up while rows
// count down, hence the minus. With 50-unit tiles in a 10x6 grid, a 2x1 item at (0, 0) gets x = 50
// - 250 = -200 and y = -(25 - 150) = 125.
Vec2 GridOccupancy::CalculatePositionOnGrid(std::int32_t itemWidth, std::int32_t itemHeight,
                                            std::int32_t posX, std::int32_t posY) const {
    float x = posX * tileSize + itemWidth * tileSize * 0.5f - width_ * tileSize * 0.5f;
    float y = -(posY * tileSize + itemHeight * tileSize * 0.5f - height_ * tileSize * 0.5f);
    return {Mathf::Round(x), Mathf::Round(y)};
}

// Turns a point measured from the grid's centre into a distance from its top-left corner, with y
// pointing down. In a 10x6 grid of 50-unit tiles, (-200, 125) becomes (50, 25).
Vec2 GridOccupancy::PositionOnTheGrid(Vec2 localPoint) const {
    float px = localPoint.x + width_ * tileSize * 0.5f;
    float py = height_ * tileSize - (localPoint.y + height_ * tileSize * 0.5f);
    return {px, py};
}

// Divides by the tile size and drops the fraction: (50, 25) with 50-unit tiles is cell (1, 0).
// Points outside are pulled to the nearest edge cell. The inner max keeps clamp's upper limit from
// falling below 0 in an empty grid, where the result (0, 0) is not a real cell.
Vec2Int GridOccupancy::TileAt(Vec2 positionOnTheGrid) const {
    auto column = static_cast<std::int32_t>(positionOnTheGrid.x / tileSize);
    auto row = static_cast<std::int32_t>(positionOnTheGrid.y / tileSize);
    return {std::clamp(column, 0, std::max(width_ - 1, 0)),
            std::clamp(row, 0, std::max(height_ - 1, 0))};
}

bool GridOccupancy::BoundryCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                 std::int32_t height) const {
    // Two opposite corners inside are enough, since the footprint is a rectangle.
    return PositionCheck(posX, posY) && PositionCheck(posX + width - 1, posY + height - 1);
}

bool GridOccupancy::StrictBoundryCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                       std::int32_t height) const {
    return posX >= 0 && posY >= 0 && posX + width - 1 < width_ && posY + height - 1 < height_;
}

bool GridOccupancy::CheckAreaCompletelyFree(std::int32_t posX, std::int32_t posY,
                                            std::int32_t width, std::int32_t height) const {
    return CheckAvailableSpace(posX, posY, width, height, nullptr);
}

// Does not reset overlapItem: an item passed in counts as the one allowed in the area, so pass
// null to accept whichever single item is found.
bool GridOccupancy::OverlapCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                 std::int32_t height, GridItem*& overlapItem) const {
    return VisitColumnByColumn(posX, posY, width, height, [&](std::int32_t x, std::int32_t y) {
        if (!PositionCheck(x, y)) return false;
        GridItem* item = At(x, y);
        if (!item) return true;
        if (!overlapItem) overlapItem = item;
        return item == overlapItem;
    });
}

bool GridOccupancy::StrictOverlapCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                       std::int32_t height, GridItem*& overlapItem,
                                       const GridItem* currentItem) const {
    overlapItem = nullptr;
    return VisitColumnByColumn(posX, posY, width, height, [&](std::int32_t x, std::int32_t y) {
        // GetItem returns null outside the grid, so such cells count as empty here; bounds are
        // left to the caller.
        GridItem* item = GetItem(x, y);
        if (!item || item == currentItem) return true;
        if (!overlapItem) overlapItem = item;
        return item == overlapItem;
    });
}

bool GridOccupancy::EnhancedOverlapCheck(std::int32_t posX, std::int32_t posY, std::int32_t width,
                                         std::int32_t height, GridItem*& overlapItem,
                                         const GridItem* currentItem) const {
    if (posX + width > width_ || posY + height > height_) return false;
    GridItem* found = nullptr;
    if (!StrictOverlapCheck(posX, posY, width, height, found, currentItem)) {
        Log::Error(
            "<color=red>[ItemGrid]</color> Multiple different items detected in target area!");
        return false;
    }
    // Written only on success, so a failed check leaves the caller's value as it was.
    overlapItem = found;
    return true;
}

// Puts an item back at the position it still remembers, for instance after Clear. A null item or a
// footprint that no longer fits the grid is skipped without a log line, and whatever now lies in
// those cells is overwritten.
void GridOccupancy::RestoreItem(GridItem* item) {
    if (!item || item->onGridPositionX < 0 || item->onGridPositionY < 0) return;
    if (!StrictBoundryCheck(item->onGridPositionX, item->onGridPositionY, item->WIDTH(),
                            item->HEIGHT()))
        return;
    Write(*item, item->onGridPositionX, item->onGridPositionY);
}

// Sets a single cell, not the footprint, and leaves the item's stored position alone, so Clear
// will not find this cell unless that position already covers it.
void GridOccupancy::ForcePlaceItem(GridItem& item, std::int32_t x, std::int32_t y) {
    if (PositionCheck(x, y)) Cell(x, y) = &item;
}

}  // namespace satchel
