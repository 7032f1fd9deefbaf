/*
 * Waits for the maze, asks it for the way from the spawn to the exit and builds the template on
 * one of the cells between.
 */
#include "src/props/PathTriggerPlacer.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/maze/UnifiedMazeGenerator.h"

namespace satchel {

void PathTriggerPlacer::Start() {
    StartRoutine(PlaceWhenReady());
}

Routine PathTriggerPlacer::PlaceWhenReady() {
    co_await Until([this] { return !maze || maze->IsMazeReady(); });
    if (!maze) co_return;
    Vec2Int spawn = maze->WorldToGridPosition(maze->GetPlayerSpawnPosition());
    auto way = maze->FindPathFromPosition(spawn);
    // With fewer than three cells there is none between the ends, and the clamp below would get an
    // upper bound under its lower one.
    if (!way || way->size() < 3) {
        Log::Warning("[PathTriggerPlacer] 从入口到出口没有足够长的路，" + objectTemplate.name() +
                     " 未放置。");
        co_return;
    }
    // Neither the spawn itself nor the exit: the avatar must walk into it.
    std::size_t index =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(step, 1)), 1, way->size() - 2);
    // On a way of 6 cells, step 3 gives index 3, step 9 gives 4 and step 0 gives 1.
    Vec2Int cell = (*way)[index];
    placed = Instantiate(objectTemplate, maze->GridToWorldPosition(cell), Quat::identity());
    Log::Info(Format("[PathTriggerPlacer] {0} 已放置在 ({1}, {2})", objectTemplate.name(), cell.x,
                     cell.y));
}

}  // namespace satchel
