/*
 * Finds a shortest path by spreading out from the start one step at a time, noting for each cell
 * the one it was reached from, then following those notes back from the goal.
 */
#include "src/maze/GridPathSearch.h"

#include <algorithm>
#include <array>

namespace satchel {

namespace {

constexpr int kUnvisited = -1;
constexpr int kFromStart = -2;  // reached from the start, which may lie outside the grid

// Numbers cells column by column: with a height of 5, cell (2, 3) is 2 * 5 + 3 = 13, and CellOf
// gets back 13 / 5 = 2 and 13 % 5 = 3.
int IndexOf(const Grid2D<MazeCell>& grid, Vec2Int cell) {
    return cell.x * grid.height() + cell.y;
}

Vec2Int CellOf(const Grid2D<MazeCell>& grid, int index) {
    return {index / grid.height(), index % grid.height()};
}

}  // namespace

std::optional<std::vector<Vec2Int>> FindGridPath(const Grid2D<MazeCell>& grid, Vec2Int start,
                                                 Vec2Int goal) {
    if (grid.empty()) return std::nullopt;
    constexpr std::array<Vec2Int, 4> neighbours = {Vec2Int::up(), Vec2Int::right(), Vec2Int::down(),
                                                   Vec2Int::left()};
    if (start == goal) return std::vector<Vec2Int>{start};
    // Where each cell was reached from, by index: one flat array instead of a map per search.
    std::vector<int> cameFrom(static_cast<size_t>(grid.width()) * grid.height(), kUnvisited);
    if (grid.Contains(start)) cameFrom[IndexOf(grid, start)] = kFromStart;
    std::vector<Vec2Int> queue{start};
    bool reached = false;
    for (size_t head = 0; head < queue.size() && !reached; ++head) {
        Vec2Int cell = queue[head];
        // The first queue entry is the start, which may lie outside the grid and then has no valid
        // index.
        int from = head == 0 ? kFromStart : IndexOf(grid, cell);
        for (Vec2Int d : neighbours) {
            Vec2Int next = cell + d;
            if (!grid.Contains(next) || grid[next] == MazeCell::Wall) continue;
            int& seen = cameFrom[IndexOf(grid, next)];
            if (seen != kUnvisited) continue;
            // Marked when queued, not when taken out, so a cell enters the queue at most once.
            seen = from;
            queue.push_back(next);
            if (next == goal) {
                reached = true;
                break;
            }
        }
    }
    if (!reached) return std::nullopt;
    std::vector<Vec2Int> path;
    // Cells next to the start hold kFromStart, so the walk ends before the start, which is added
    // afterwards.
    for (int at = IndexOf(grid, goal); at != kFromStart; at = cameFrom[at])
        path.push_back(CellOf(grid, at));
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace satchel
