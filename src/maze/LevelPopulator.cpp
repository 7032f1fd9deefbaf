#include "src/maze/LevelPopulator.h"

#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace satchel {

namespace {

// Neighbour order used throughout: up, right, down, left.
constexpr std::array<Vec2Int, 4> kNeighbourOrder = {Vec2Int::up(), Vec2Int::right(),
                                                    Vec2Int::down(), Vec2Int::left()};

bool IsOpen(const Grid2D<MazeCell>& grid, Vec2Int cell) {
    return grid.Contains(cell) && grid[cell] != MazeCell::Wall;
}

}  // namespace

template <class Visit>
void LevelPopulator::ForEachFloorCell(Visit visit) const {
    for (int x = 1; x < grid_.width() - 1; ++x) {
        for (int y = 1; y < grid_.height() - 1; ++y) {
            if (grid_.At(x, y) == MazeCell::Path) visit(Vec2Int{x, y});
        }
    }
}

GameObject* LevelPopulator::Place(const Template& what, Vec3 position, Quat rotation) const {
    return Instantiate(what, position, rotation, generator_.transform());
}

void LevelPopulator::PlaceItems(const std::vector<ItemSpawnSetting>& rows, float density) const {
    float total = TotalWeight(rows);
    if (rows.empty() || !(total > std::numeric_limits<float>::denorm_min())) return;
    ForEachFloorCell([&](Vec2Int cell) {
        if (Random::value() >= density) return;
        const SpawnSetting* row = ChooseWeighted(rows, total);
        if (row->templateObject)
            Place(row->templateObject, generator_.GridToWorldPosition(cell), Quat::identity());
    });
}

std::vector<Ref<MazeInhabitant>> LevelPopulator::PlaceMonsters(
    const std::vector<MonsterSpawnSetting>& rows, const std::vector<Vec2Int>& path, float density,
    int maxMonsters) const {
    std::vector<Ref<MazeInhabitant>> placed;
    float total = TotalWeight(rows);
    if (rows.empty() || path.size() < 3 || total <= 0.0f) return placed;
    int count = Mathf::RoundToInt(density * static_cast<float>(path.size()));
    // Below one is raised to one before the upper bound is looked at.
    if (count < 1) {
        count = 1;
    } else if (count > maxMonsters) {
        count = maxMonsters;
    }
    std::vector<Vec2Int> candidates(path.begin() + 1, path.end() - 1);
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        int index = Random::Range(0, static_cast<int>(candidates.size()));
        Vec2Int cell = candidates[index];
        candidates.erase(candidates.begin() + index);
        const SpawnSetting* row = ChooseWeighted(rows, total);
        if (!row->templateObject) continue;
        if (MazeInhabitant* monster = SpawnMonsterAt(row->templateObject, cell))
            placed.emplace_back(monster);
    }
    return placed;
}

MazeInhabitant* LevelPopulator::SpawnMonsterAt(const Template& monsterTemplate,
                                               Vec2Int cell) const {
    Vec3 world = generator_.GridToWorldPosition(cell);
    GameObject* monster = Place(monsterTemplate, {world.x, 1.0f, world.z}, Quat::identity());
    auto* inhabitant = monster->GetComponent<MazeInhabitant>();
    if (!inhabitant) {
        Log::Error("Monster template '" + monsterTemplate.name() +
                   "' has no MonsterController component; the monster is not placed");
        DestroyImmediate(monster);
        return nullptr;
    }
    inhabitant->Initialize(&generator_, cell);
    return inhabitant;
}

void LevelPopulator::PlaceChests(const std::vector<ChestSpawnSetting>& rows,
                                 float probability) const {
    float total = TotalWeight(rows);
    if (rows.empty() || total <= 0.0f) return;
    ForEachFloorCell([&](Vec2Int cell) {
        if (!IsDeadEnd(grid_, cell) || Random::value() >= probability) return;
        const SpawnSetting* row = ChooseWeighted(rows, total);
        if (row->templateObject) PlaceChest(row->templateObject, cell);
    });
}

GameObject* LevelPopulator::PlaceChest(const Template& chest, Vec2Int cell) const {
    Vec2Int d = OpenDirection(grid_, cell);
    Quat facing = Quat::LookRotation({static_cast<float>(d.x), 0.0f, static_cast<float>(d.y)});
    return Place(chest, generator_.GridToWorldPosition(cell), facing);
}

bool LevelPopulator::IsDeadEnd(const Grid2D<MazeCell>& grid, Vec2Int cell) {
    int walls = 0;
    for (Vec2Int d : kNeighbourOrder) walls += IsOpen(grid, cell + d) ? 0 : 1;
    return walls == 3;
}

Vec2Int LevelPopulator::OpenDirection(const Grid2D<MazeCell>& grid, Vec2Int cell) {
    for (Vec2Int d : kNeighbourOrder) {
        if (IsOpen(grid, cell + d)) return d;
    }
    return Vec2Int::zero();
}

}  // namespace satchel
