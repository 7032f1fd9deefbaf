#include "src/props/PracticeTarget.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "src/maze/BaseMazeGenerator.h"

namespace satchel {

namespace {

constexpr float kWallRay = 1.5f;  // reaches the next wall but not the one after

bool Open(Vec3 from, Vec3 direction) {
    return !Physics::Raycast(from + Vec3(0, 0.1f, 0), direction, kWallRay).has_value();
}

// Something stands on the cell: a ray from above stops before the floor (top at -0.45).
bool Taken(Vec3 cell) {
    return Physics::Raycast(cell + Vec3(0, 1, 0), Vec3::down(), 1.35f).has_value();
}

}  // namespace

void PracticeTarget::Start() {
    StartRoutine(StandNearSpawn());
}

// A cell whose way to the exit leads back through the spawn is a side branch (or behind the
// spawn): a target there never stands in the player's way through the maze.
bool OffTheWayOut(const BaseMazeGenerator& maze, Vec3 cell, Vec2Int spawnCell) {
    auto way = maze.FindPathFromPosition(maze.WorldToGridPosition(cell));
    return way && std::find(way->begin(), way->end(), spawnCell) != way->end();
}

Routine PracticeTarget::StandNearSpawn() {
    co_await Until([this] { return !maze || maze->IsMazeReady(); });
    if (!maze) co_return;
    Vec3 spawn = maze->GetPlayerSpawnPosition();
    spawn.y = 0.0f;
    Vec2Int spawnCell = maze->WorldToGridPosition(spawn);
    const Vec3 directions[] = {Vec3::forward(), Vec3::right(), Vec3::left(), Vec3::back()};
    for (Vec3 first : directions) {
        if (!Open(spawn, first)) continue;
        for (Vec3 second : directions) {
            Vec3 spot = spawn + first;
            if (second != -first && Open(spot, second)) spot += second;
            if (spot == spawn || Taken(spot) || !OffTheWayOut(*maze, spot, spawnCell)) continue;
            transform()->SetPosition(spot);
            transform()->LookAt(spawn);
            Log::Info(Format("[Target] 练习靶已放置在 ({0}, {1})", spot.x, spot.z));
            co_return;
        }
    }
    Log::Warning("[Target] 入口四周没有空位，练习靶留在原处。");
}

}  // namespace satchel
