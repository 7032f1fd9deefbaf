#include "scenes/Expedition01Target.h"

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

void Expedition01Target::Start() {
    StartRoutine(StandNearSpawn());
}

Routine Expedition01Target::StandNearSpawn() {
    co_await Until([this] { return !maze || maze->IsMazeReady(); });
    if (!maze) co_return;
    Vec3 spawn = maze->GetPlayerSpawnPosition();
    spawn.y = 0.0f;
    for (Vec3 direction : {Vec3::forward(), Vec3::right(), Vec3::back(), Vec3::left()}) {
        if (!Open(spawn, direction) || Taken(spawn + direction)) continue;
        Vec3 spot = spawn + direction;
        if (Open(spot, direction) && !Taken(spot + direction)) spot += direction;
        transform()->SetPosition(spot);
        transform()->LookAt(spawn);
        Log::Info(Format("[Target] 练习靶已放置在 ({0}, {1})", spot.x, spot.z));
        co_return;
    }
    Log::Warning("[Target] 入口四周没有空位，练习靶留在原处。");
}

}  // namespace satchel
