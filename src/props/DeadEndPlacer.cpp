/*
 * Waits for the maze, scans its grid for free dead ends and has LevelPopulator build the template
 * on the chosen one. Distance is counted in grid steps along both axes, not along the corridors.
 * When no cell qualifies, a warning is logged and `placed` is left as it was.
 */
#include "src/props/DeadEndPlacer.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "src/maze/LevelPopulator.h"
#include "src/maze/UnifiedMazeGenerator.h"

namespace satchel {

namespace {

// Something stands on the cell: a ray from above stops before the floor (top at -0.45).
bool Taken(Vec3 cell) {
    // For a cell at height 0 the ray runs from y = 1 to y = -0.35, ending 0.1 above the floor.
    return Physics::Raycast(cell + Vec3(0, 1, 0), Vec3::down(), 1.35f).has_value();
}

}  // namespace

void DeadEndPlacer::Start() {
    StartRoutine(PlaceWhenReady());
}

std::optional<Vec2Int> DeadEndPlacer::ChooseCell() const {
    Vec2Int spawn = maze->WorldToGridPosition(maze->GetPlayerSpawnPosition());
    std::optional<Vec2Int> best;
    int bestDistance = 0;
    for (int x = 1; x <= maze->width; ++x) {
        for (int y = 1; y <= maze->height; ++y) {
            Vec2Int cell{x, y};
            if (maze->mazeGrid.At(x, y) != UnifiedMazeGenerator::CellType::Path ||
                !maze->IsDeadEnd(cell) || Taken(maze->GridToWorldPosition(cell)))
                continue;
            int distance = std::abs(x - spawn.x) + std::abs(y - spawn.y);
            // On a tie the cell found first stays, so the lower x wins, then the lower y.
            if (distance < minimumDistance || (best && distance >= bestDistance)) continue;
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

Routine DeadEndPlacer::PlaceWhenReady() {
    // The wait also ends when the maze is gone, hence the second check.
    co_await Until([this] { return !maze || maze->IsMazeReady(); });
    if (!maze) co_return;
    std::optional<Vec2Int> cell = ChooseCell();
    if (!cell) {
        Log::Warning("[DeadEndPlacer] 迷宫里没有空的死胡同，" + objectTemplate.name() +
                     " 未放置。");
        co_return;
    }
    placed = LevelPopulator(*maze, maze->mazeGrid).PlaceChest(objectTemplate, *cell);
    Log::Info(
        Format("[DeadEndPlacer] {0} 已放置在 ({1}, {2})", objectTemplate.name(), cell->x, cell->y));
}

}  // namespace satchel
