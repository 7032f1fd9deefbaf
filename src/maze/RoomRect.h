#pragma once
// A rectangle of grid cells: one room of a room-and-corridor level.

#include "engine/math/Mathf.h"
#include "engine/math/Vec2Int.h"

namespace satchel {

/// Covers the cells x .. x + width − 1 and y .. y + height − 1.
struct RoomRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The cell nearest the middle, halves going to the even neighbour.
    Vec2Int CenterCell() const {
        return {Mathf::RoundToInt(static_cast<float>(x) + static_cast<float>(width) / 2.0f),
                Mathf::RoundToInt(static_cast<float>(y) + static_cast<float>(height) / 2.0f)};
    }
    /// The same rectangle with `margin` more cells on every side.
    RoomRect Grown(int margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// True when the two share a cell; touching edges don't overlap.
    bool Overlaps(const RoomRect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    /// True when the cell lies inside.
    bool Contains(Vec2Int cell) const {
        return x <= cell.x && cell.x < x + width && y <= cell.y && cell.y < y + height;
    }
    /// First and last column, first and last row.
    int Right() const { return x + width - 1; }
    int Top() const { return y + height - 1; }
};

}  // namespace satchel
