#pragma once
// The maze of one-cell corridors carved as a spanning tree, and the level built from it.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "src/maze/BaseMazeGenerator.h"
#include "src/maze/Grid2D.h"
#include "src/maze/MazeCell.h"
#include "src/maze/MazeInhabitant.h"
#include "src/maze/SpawnSetting.h"

namespace satchel {

class LevelPopulator;

/// Carves a maze (Robust or Grid variant), checks the exit is reachable, retries a bounded
/// number of times, then builds walls, floors, entrance, exit and markers as children of its
/// own object and has a LevelPopulator furnish it with items, monsters and chests. Walls and
/// floors are static; the floor templates are the look, and the floor's colliders are laid
/// by the generator, one thin box under each run of open cells along a column.
class UnifiedMazeGenerator : public BaseMazeGenerator {
public:
    enum class GeneratorType : std::int32_t { Robust = 0, Grid = 1 };
    using CellType = MazeCell;

    bool isMazeReadyInternal = false;
    std::vector<MonsterSpawnSetting> monsterSettings;
    std::int32_t maxMonsters = 5;
    float monsterSpawnDensity = 0.2f;
    std::vector<Ref<MazeInhabitant>> activeMonsters;
    std::optional<std::vector<Vec2Int>> solutionPathForMonsters;
    std::vector<ChestSpawnSetting> chestSettings;
    float chestSpawnProbability = 0.9f;
    Template playerPathMarkerTemplate;
    Color playerPathColor{0, 1, 0, 1};
    float playerPathHeight = 0.2f;
    std::vector<Ref<GameObject>> playerPathMarkers;
    GeneratorType generatorType = GeneratorType::Robust;
    std::int32_t width = 50;
    std::int32_t height = 50;
    float cellSize = 1.0f;
    std::int32_t maxGenerationAttempts = 10;
    Template wallTemplate;
    Template floorTemplate;
    Template pathMarkerTemplate;
    Template entranceTemplate;
    Template exitTemplate;
    std::vector<ItemSpawnSetting> itemSettings;
    float itemDensity = 0.05f;
    bool showPath = true;
    float pathMarkerHeight = 0.1f;
    Color pathColor{0, 0, 1, 1};
    bool generateOnStart = true;
    Grid2D<CellType> mazeGrid;
    Vec2Int entrance;
    Vec2Int exit;
    std::vector<Vec2Int> solutionPath;

    void Start() override;

    bool IsMazeReady() const override { return isMazeReadyInternal; }
    std::string KindName() const override { return "UnifiedMazeGenerator"; }
    Vec3 GetPlayerSpawnPosition() const override;
    Vec3 GridToWorldPosition(Vec2Int gridPosition) const override;
    Vec2Int WorldToGridPosition(Vec3 worldPosition) const override;
    std::optional<std::vector<Vec2Int>> FindPathFromPosition(Vec2Int startGridPos) const override;

    /// Builds a new level, replacing the old one.
    void GenerateMaze();
    /// A copy of the path handed to patrolling monsters (empty when none was saved).
    std::vector<Vec2Int> GetSolutionPath() const;
    /// World position of the entrance (y = 0).
    Vec3 GetEntranceWorldPosition() const { return GridToWorldPosition(entrance); }
    /// Replaces the player-path markers with one marker per cell of the path.
    void VisualizePlayerPath(const std::optional<std::vector<Vec2Int>>& path);
    /// Destroys the player-path markers.
    void ClearPlayerPath();

    /// True when exactly three of the four neighbours are walls.
    bool IsDeadEnd(Vec2Int pos) const;
    /// The first open neighbour direction in the order up, right, down, left.
    Vec2Int GetDeadOpenDirection(Vec2Int pos) const;

private:
    using Directions = std::array<Vec2Int, 4>;
    void ClearOldMaze();
    void InitializeGrid();
    void GenerateMazePathsRobust();
    void SetEntranceAndExitRobust();
    void GenerateMazePathsGrid();
    void SetEntranceAndExitGrid();
    void CarveFrom(Vec2Int start, Directions directions);
    static void ShuffleDirections(Directions& dirs);
    bool FindSolutionPath();
    std::optional<std::vector<Vec2Int>> SearchPath(Vec2Int start) const;
    bool IsInsideInterior(Vec2Int p) const;
    /// World position of cell (0, 0): the grid is centred on the world origin.
    Vec3 CellZeroPosition() const;
    void RenderMaze();
    void LayFloorColliders();
    void VisualizeSolutionPath();
    void Populate();
    void PlaceMonsters(const LevelPopulator& populator);
    void PlaceEnd(const Template& end, Vec3 position);
    GameObject* PlaceMarker(const Template& marker, Vec2Int cell, float markerHeight, Color color);
};

}  // namespace satchel
