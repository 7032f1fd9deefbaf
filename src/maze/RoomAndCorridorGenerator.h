#pragma once
// Rooms scattered over a walled grid, joined by corridors, with doors at their mouths.

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2Int.h"
#include "src/maze/BaseMazeGenerator.h"
#include "src/maze/Grid2D.h"
#include "src/maze/MazeCell.h"
#include "src/maze/MazeInhabitant.h"
#include "src/maze/RoomRect.h"
#include "src/maze/SpawnSetting.h"

namespace satchel {

class LevelPopulator;

/// Places padded rooms in a bounded number of attempts, joins consecutive rooms with L-shaped
/// corridors, hangs a door in every one-cell corridor mouth, grows dead ends by random walks,
/// puts the entrance in the first room and the exits in the last ones, then builds the level
/// at cell centres and has a LevelPopulator furnish it: loose items and monsters on floor
/// cells (a monster never in a door, nor where every way on is a shut door), one chest per
/// room against a wall (never in front of a way out of the room, which it would block). Every
/// open cell is joined to the first room by construction, so there are no retries.
class RoomAndCorridorGenerator : public BaseMazeGenerator {
public:
    using CellType = MazeCell;

    /// One door spot found at a room's edge: the cell outside the room and the door's yaw.
    struct DoorCandidate {
        Vec2Int cell;
        int yaw = 0;
    };

    bool isMazeReadyInternal = false;
    std::vector<ChestSpawnSetting> chestSettings;
    float chestSpawnProbability = 0.9f;
    std::vector<MonsterSpawnSetting> monsterSettings;
    std::int32_t maxMonsters = 10;
    float monsterSpawnDensity = 0.1f;
    std::vector<ItemSpawnSetting> itemSettings;
    float itemDensity = 0.05f;
    std::int32_t width = 80;
    std::int32_t height = 80;
    float cellSize = 1.0f;
    bool generateOnStart = true;
    std::int32_t exitCount = 2;
    std::int32_t roomPadding = 2;
    std::int32_t roomCount = 15;
    std::int32_t minRoomSize = 3;
    std::int32_t maxRoomSize = 8;
    std::int32_t deadEndCount = 10;
    std::int32_t deadEndMaxLength = 20;
    Template wallTemplate;
    Template floorTemplate;
    Template entranceTemplate;
    Template exitTemplate;
    Template doorTemplate;
    float doorYOffset = 0.0f;
    Template playerPathMarkerTemplate;
    Color playerPathColor{0, 1, 0, 1};
    float playerPathHeight = 0.2f;
    std::vector<Ref<GameObject>> playerPathMarkers;
    std::vector<Ref<MazeInhabitant>> activeMonsters;
    Grid2D<CellType> mazeGrid;
    std::vector<RoomRect> allRooms;
    std::vector<Vec2Int> allFloorTiles;
    Vec2Int entranceGridPos;
    std::vector<Vec2Int> exitGridPositions;
    Vec2Int primaryExitGridPos;

    void Start() override;

    bool IsMazeReady() const override { return isMazeReadyInternal; }
    std::string KindName() const override { return "RoomAndCorridorGenerator"; }
    Vec3 GetPlayerSpawnPosition() const override;
    Vec3 GridToWorldPosition(Vec2Int gridPosition) const override;
    Vec2Int WorldToGridPosition(Vec3 worldPosition) const override;
    std::optional<std::vector<Vec2Int>> FindPathFromPosition(Vec2Int startGridPos) const override;

    /// Builds a new level, replacing the old one.
    void GenerateMaze();
    /// Replaces the player-path markers with one marker per cell of the path.
    void VisualizePlayerPath(const std::optional<std::vector<Vec2Int>>& path);
    /// Destroys the player-path markers.
    void ClearPlayerPath();

    /// True when a door may stand on `outside`, the cell beyond `pos` at the room's edge: both
    /// floor, `outside` in the interior and not in the room, and walled on both sides along the
    /// edge (left and right for a horizontal door, below and above for a vertical one).
    bool IsDoorCandidate(Vec2Int pos, Vec2Int outside, const RoomRect& room,
                         bool isHorizontalDoor) const;
    /// Splits cells into runs of 4-neighbours, each sorted by x, then y.
    static std::vector<std::vector<Vec2Int>> GroupAdjacentPositions(
        const std::vector<Vec2Int>& positions);
    /// True when a neighbour inside the grid is a wall.
    bool IsAdjacentToWall(Vec2Int pos) const;

private:
    void ClearOldMaze();
    void InitializeGrid();
    std::vector<RoomRect> PlaceRooms();
    void CarveRoom(const RoomRect& room);
    void ConnectRooms();
    void CarvePath(Vec2Int start, Vec2Int end);
    void CarveHorizontal(int x1, int x2, int y);
    void CarveVertical(int y1, int y2, int x);
    void PlaceDoorsAtRoomEntrances();
    std::vector<DoorCandidate> DoorCandidatesOf(const RoomRect& room) const;
    void CreateDeadEnds();
    void CarveDrunkardWalk(Vec2Int start, int length);
    static Vec2Int GetRandomDirection();
    void PlaceEntranceAndExit();
    void FindAllFloorTiles();
    void RenderMaze();
    void PlaceItems(const LevelPopulator& populator);
    void FindAndPlaceChests(const LevelPopulator& populator);
    bool OpensOutOf(const RoomRect& room, Vec2Int cell) const;
    void PlaceSingleChest(const LevelPopulator& populator, Vec2Int gridPos, float totalWeight);
    float ChestYaw(Vec2Int gridPos) const;
    void PlaceMonsters(const LevelPopulator& populator);
    bool CanStepWithDoorsShut(Vec2Int cell) const;
    bool IsInsideInterior(Vec2Int p) const;
    bool IsWall(Vec2Int p) const;
    void MakeFloor(Vec2Int p);
    /// The corner of cell (0, 0) nearest the world's −x, −z: the grid is centred on the origin.
    Vec3 GridCorner() const;

    // The cells the doors of the current level stand on.
    std::unordered_set<Vec2Int, Vec2IntHash> doorCells;
};

}  // namespace satchel
