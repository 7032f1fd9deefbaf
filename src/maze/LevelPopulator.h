#pragma once
// Placing what lives in a level (loose items, monsters, chests) on the cells of a generated
// grid, shared by every generator so that each level is furnished the same way.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "src/maze/BaseMazeGenerator.h"
#include "src/maze/Grid2D.h"
#include "src/maze/MazeCell.h"
#include "src/maze/MazeInhabitant.h"
#include "src/maze/SpawnSetting.h"

namespace satchel {

/// Furnishes the level of one generator: placed objects become children of the generator's
/// object, at the world positions its grid mapping gives. The grid's interior (all but the
/// one-cell border) is where things go; random draws come from the shared generator in a
/// fixed order, so a seeded level is furnished the same way every time.
class LevelPopulator {
public:
    LevelPopulator(BaseMazeGenerator& generator, const Grid2D<MazeCell>& grid)
        : generator_(generator), grid_(grid) {}

    /// On each floor cell (not the ends), by column then row, with probability `density`:
    /// one weighted choice of the rows, unturned at floor height.
    void PlaceItems(const std::vector<ItemSpawnSetting>& rows, float density) const;
    /// `count` times: a cell drawn from `cells` (cells may repeat), then one weighted choice of
    /// the rows, unturned at floor height.
    void ScatterItems(const std::vector<ItemSpawnSetting>& rows, const std::vector<Vec2Int>& cells,
                      int count) const;
    /// Monsters on distinct cells of the path (its ends excluded), a count of density × the
    /// path's length held within 1..maxMonsters, standing one unit up. Returns them.
    std::vector<Ref<MazeInhabitant>> PlaceMonsters(const std::vector<MonsterSpawnSetting>& rows,
                                                   const std::vector<Vec2Int>& path, float density,
                                                   int maxMonsters) const;
    /// Up to `count` monsters on distinct cells drawn from `candidates`, each standing at
    /// `height` and introduced to the maze. Returns them.
    std::vector<Ref<MazeInhabitant>> PlaceMonstersOn(const std::vector<MonsterSpawnSetting>& rows,
                                                     std::vector<Vec2Int> candidates, int count,
                                                     float height) const;
    /// On each dead end, by column then row, with probability `probability`: one weighted
    /// choice of the rows, placed by PlaceChest.
    void PlaceChests(const std::vector<ChestSpawnSetting>& rows, float probability) const;
    /// A chest on a cell, facing the cell's first open neighbour (its open side).
    GameObject* PlaceChest(const Template& chest, Vec2Int cell) const;
    /// An object on a cell at floor height, turned by `rotation`.
    GameObject* PlaceOnCell(const Template& what, Vec2Int cell, Quat rotation) const;
    /// A marker over a cell at `markerHeight`, tinted through its renderer when it has one.
    GameObject* PlaceMarker(const Template& marker, Vec2Int cell, float markerHeight,
                            Color color) const;

    /// density × cells rounded, raised to 1 when below it, otherwise held to maxMonsters.
    static int MonsterCount(float density, std::size_t cells, int maxMonsters);
    /// True when exactly three of the four neighbours are walls (or outside the grid).
    static bool IsDeadEnd(const Grid2D<MazeCell>& grid, Vec2Int cell);
    /// The first open neighbour direction in the order up, right, down, left; zero for none.
    static Vec2Int OpenDirection(const Grid2D<MazeCell>& grid, Vec2Int cell);

private:
    GameObject* Place(const Template& what, Vec3 position, Quat rotation) const;
    MazeInhabitant* SpawnMonsterAt(const Template& monster, Vec2Int cell, float height) const;
    template <class Visit>
    void ForEachFloorCell(Visit visit) const;

    BaseMazeGenerator& generator_;
    const Grid2D<MazeCell>& grid_;
};

}  // namespace satchel
