#include "src/maze/GridPathSearch.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>

namespace satchel {

std::optional<std::vector<Vec2Int>> FindGridPath(const Grid2D<MazeCell>& grid, Vec2Int start,
                                                 Vec2Int goal) {
    if (grid.empty()) return std::nullopt;
    constexpr std::array<Vec2Int, 4> neighbours = {Vec2Int::up(), Vec2Int::right(), Vec2Int::down(),
                                                   Vec2Int::left()};
    std::unordered_map<Vec2Int, Vec2Int, Vec2IntHash> cameFrom{{start, start}};
    std::deque<Vec2Int> queue{start};
    bool reached = false;
    while (!queue.empty()) {
        Vec2Int cell = queue.front();
        queue.pop_front();
        if (cell == goal) {
            reached = true;
            break;
        }
        for (Vec2Int d : neighbours) {
            Vec2Int next = cell + d;
            if (!grid.Contains(next) || grid[next] == MazeCell::Wall || cameFrom.count(next))
                continue;
            cameFrom[next] = cell;
            queue.push_back(next);
        }
    }
    if (!reached) return std::nullopt;
    std::vector<Vec2Int> path;
    for (Vec2Int cell = goal; cell != start; cell = cameFrom[cell]) path.push_back(cell);
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace satchel
