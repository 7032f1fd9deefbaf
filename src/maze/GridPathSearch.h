#pragma once
// The shortest way between two cells of a level grid.

#include <optional>
#include <vector>

#include "engine/math/Vec2Int.h"
#include "src/maze/Grid2D.h"
#include "src/maze/MazeCell.h"

namespace satchel {

/// Breadth-first search over the open (non-wall) cells, neighbours taken up, right, down,
/// left: the path from `start` (open or not) to `goal`, both ends included, or none when the
/// goal can't be reached. Among equally short paths the neighbour order decides.
std::optional<std::vector<Vec2Int>> FindGridPath(const Grid2D<MazeCell>& grid, Vec2Int start,
                                                 Vec2Int goal);

}  // namespace satchel
