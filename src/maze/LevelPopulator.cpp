/*
 * Fills a level by pairing grid cells with setting rows drawn by weight. A caller passes rows with
 * a density, probability or count; the code picks cells, lets ChooseWeighted pick a row, maps the
 * cell to a world position and instantiates the row's template under the generator's object. The
 * grid is only read, and grid y becomes world z. Random draws come from one shared sequence, so
 * reordering the loops or tests changes what a seeded level holds.
 */
#include "src/maze/LevelPopulator.h"

#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace satchel {

namespace {

// Neighbour order used throughout: up, right, down, left.
constexpr std::array<Vec2Int, 4> kNeighbourOrder = {Vec2Int::up(), Vec2Int::right(),
                                                    Vec2Int::down(), Vec2Int::left()};

// Cells outside the grid count as closed, while the entrance and exit count as open because only
// Wall is refused. Contains must come first, as it guards the lookup.
bool IsOpen(const Grid2D<MazeCell>& grid, Vec2Int cell) {
    return grid.Contains(cell) && grid[cell] != MazeCell::Wall;
}

}  // namespace

template <class Visit>
void LevelPopulator::ForEachFloorCell(Visit visit) const {
    // Skips the one-cell border: a grid 5 wide visits x 1 to 3. Entrance and exit cells differ
    // from Path, so they are passed over too.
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
    // The negated comparison also turns away a NaN total, which a plain `total <= limit` test
    // would let through.
    if (rows.empty() || !(total > std::numeric_limits<float>::denorm_min())) return;
    ForEachFloorCell([&](Vec2Int cell) {
        // Each floor cell costs this one draw, but a row is chosen only where the draw falls below
        // the density.
        if (Random::value() >= density) return;
        const SpawnSetting* row = ChooseWeighted(rows, total);
        if (row->templateObject) PlaceOnCell(row->templateObject, cell, Quat::identity());
    });
}

void LevelPopulator::ScatterItems(const std::vector<ItemSpawnSetting>& rows,
                                  const std::vector<Vec2Int>& cells, int count) const {
    float total = TotalWeight(rows);
    if (rows.empty() || cells.empty() || total <= 0.0f) return;
    for (int i = 0; i < count; ++i) {
        Vec2Int cell = cells[Random::Range(0, static_cast<int>(cells.size()))];
        const SpawnSetting* row = ChooseWeighted(rows, total);
        // A row without a template is a legitimate outcome: the turn is spent and nothing appears,
        // so fewer than `count` items may result.
        if (row->templateObject) PlaceOnCell(row->templateObject, cell, Quat::identity());
    }
}

int LevelPopulator::MonsterCount(float density, std::size_t cells, int maxMonsters) {
    // At density 0.1, 34 cells give 3.4, rounded to 3; a maxMonsters of 2 then cuts that to 2.
    int count = Mathf::RoundToInt(density * static_cast<float>(cells));
    // Below one is raised to one before the upper bound is looked at.
    if (count < 1) return 1;
    return count > maxMonsters ? maxMonsters : count;
}

std::vector<Ref<MazeInhabitant>> LevelPopulator::PlaceMonsters(
    const std::vector<MonsterSpawnSetting>& rows, const std::vector<Vec2Int>& path, float density,
    int maxMonsters) const {
    // Three cells is the shortest path with one between its ends. The count still uses the whole
    // length: 20 cells at density 0.1 ask for 2 monsters, drawn from the 18 inner cells.
    if (path.size() < 3) return {};
    return PlaceMonstersOn(rows, std::vector<Vec2Int>(path.begin() + 1, path.end() - 1),
                           MonsterCount(density, path.size(), maxMonsters), 1.0f);
}

std::vector<Ref<MazeInhabitant>> LevelPopulator::PlaceMonstersOn(
    const std::vector<MonsterSpawnSetting>& rows, std::vector<Vec2Int> candidates, int count,
    float height) const {
    std::vector<Ref<MazeInhabitant>> placed;
    float total = TotalWeight(rows);
    if (rows.empty() || total <= 0.0f) return placed;
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        int index = Random::Range(0, static_cast<int>(candidates.size()));
        Vec2Int cell = candidates[index];
        // Removing the drawn cell keeps two monsters off it. The list is a by-value copy, so the
        // caller's cells stay as they were. The cell is used up even if the chosen row has no
        // template.
        candidates.erase(candidates.begin() + index);
        const SpawnSetting* row = ChooseWeighted(rows, total);
        if (!row->templateObject) continue;
        if (MazeInhabitant* monster = SpawnMonsterAt(row->templateObject, cell, height))
            placed.emplace_back(monster);
    }
    return placed;
}

MazeInhabitant* LevelPopulator::SpawnMonsterAt(const Template& monsterTemplate, Vec2Int cell,
                                               float height) const {
    Vec3 world = generator_.GridToWorldPosition(cell);
    GameObject* monster = Place(monsterTemplate, {world.x, height, world.z}, Quat::identity());
    auto* inhabitant = monster->GetComponent<MazeInhabitant>();
    if (!inhabitant) {
        Log::Error("Monster template '" + monsterTemplate.name() +
                   "' has no MonsterController component; the monster is not placed");
        DestroyImmediate(monster);
        return nullptr;
    }
    // The monster learns its maze and starting cell only after the component check, so a rejected
    // object is never introduced.
    inhabitant->Initialize(&generator_, cell);
    return inhabitant;
}

void LevelPopulator::PlaceChests(const std::vector<ChestSpawnSetting>& rows,
                                 float probability) const {
    float total = TotalWeight(rows);
    if (rows.empty() || total <= 0.0f) return;
    ForEachFloorCell([&](Vec2Int cell) {
        // The dead-end test comes first so that a probability is drawn for dead ends only;
        // swapping the two would shift every later draw.
        if (!IsDeadEnd(grid_, cell) || Random::value() >= probability) return;
        const SpawnSetting* row = ChooseWeighted(rows, total);
        if (row->templateObject) PlaceChest(row->templateObject, cell);
    });
}

GameObject* LevelPopulator::PlaceChest(const Template& chest, Vec2Int cell) const {
    // A dead end has a single open neighbour, so the first one found is its way out. Grid up (0,
    // 1) becomes the world direction (0, 0, 1).
    Vec2Int d = OpenDirection(grid_, cell);
    return PlaceOnCell(
        chest, cell, Quat::LookRotation({static_cast<float>(d.x), 0.0f, static_cast<float>(d.y)}));
}

GameObject* LevelPopulator::PlaceOnCell(const Template& what, Vec2Int cell, Quat rotation) const {
    return Place(what, generator_.GridToWorldPosition(cell), rotation);
}

GameObject* LevelPopulator::PlaceMarker(const Template& marker, Vec2Int cell, float markerHeight,
                                        Color color) const {
    Vec3 p = generator_.GridToWorldPosition(cell);
    GameObject* placed = Place(marker, {p.x, markerHeight, p.z}, Quat::identity());
    if (auto* renderer = placed->GetComponent<MeshRenderer>()) renderer->material().color = color;
    return placed;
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
