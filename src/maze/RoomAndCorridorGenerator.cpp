/*
 * Builds a level of rectangular rooms joined by corridors and then furnishes it. GenerateMaze runs
 * the steps in a fixed order: rooms are carved into a solid grid, corridors chain them and get
 * doors, random walks add dead ends, the ends are marked, and only then are blocks, items, chests
 * and monsters placed. The steps share the grid, the room list, the floor tile list and the door
 * cells, each relying on what earlier steps left there. Path queries and player-path markers later
 * read the same grid.
 */
#include "src/maze/RoomAndCorridorGenerator.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "src/maze/GridPathSearch.h"
#include "src/maze/LevelBlocks.h"
#include "src/maze/LevelPopulator.h"

namespace satchel {

void RoomAndCorridorGenerator::Start() {
    if (generateOnStart) GenerateMaze();
}

// ---- generation ----

void RoomAndCorridorGenerator::GenerateMaze() {
    // Lowered first and raised only after the last step, so a run that stops for lack of rooms
    // leaves the maze marked as not ready.
    isMazeReadyInternal = false;
    ClearOldMaze();
    InitializeGrid();
    allRooms = PlaceRooms();
    if (allRooms.empty()) {
        Log::Error("未能成功放置任何房间，生成中止。");
        return;
    }
    // Also places the doors, so they are chosen from rooms and corridors alone, before the
    // dead-end walks open more floor.
    ConnectRooms();
    CreateDeadEnds();
    PlaceEntranceAndExit();
    // Lists the floor afresh: the list made for the dead-end walks lacks the cells they carved and
    // still holds the cells that have since become the entrance and exits.
    FindAllFloorTiles();
    RenderMaze();
    LevelPopulator populator(*this, mazeGrid);
    PlaceItems(populator);
    FindAndPlaceChests(populator);
    PlaceMonsters(populator);
    isMazeReadyInternal = true;
}

void RoomAndCorridorGenerator::ClearOldMaze() {
    allRooms.clear();
    // CreateDeadEnds fills this list only when it is empty, so tiles left from an earlier level
    // would become starts for walks in the new one.
    allFloorTiles.clear();
    exitGridPositions.clear();
    for (auto& monster : activeMonsters) {
        // The references may have gone null, when a monster was destroyed during play, hence the
        // test.
        if (monster) Destroy(monster->gameObject());
    }
    activeMonsters.clear();
    ReleaseLevel();
}

void RoomAndCorridorGenerator::InitializeGrid() {
    // The extra 2 gives a border ring around the interior: a width of 10 makes columns 0 to 11,
    // with 1 to 10 open to carving. Everything starts as wall and is carved out later.
    mazeGrid = Grid2D<CellType>(width + 2, height + 2, CellType::Wall);
    // Laid before the first piece of the level (a door) is placed.
    Physics::FitGridToLevel(GridToWorldPosition({0, 0}), cellSize, {width + 2, height + 2});
}

bool RoomAndCorridorGenerator::IsInsideInterior(Vec2Int p) const {
    return p.x > 0 && p.x < width + 1 && p.y > 0 && p.y < height + 1;
}

bool RoomAndCorridorGenerator::IsWall(Vec2Int p) const {
    // Outside the grid the answer is false, so "not a wall" does not by itself mean open floor.
    // Callers ask about neighbours of interior cells, which the border keeps inside the grid.
    return mazeGrid.Contains(p) && mazeGrid[p] == CellType::Wall;
}

void RoomAndCorridorGenerator::MakeFloor(Vec2Int p) {
    // Rooms and corridors are carved through this check, so the border stays wall even if a shape
    // reaches past the interior.
    if (IsInsideInterior(p)) mazeGrid[p] = CellType::Floor;
}

// ---- rooms ----

std::vector<RoomRect> RoomAndCorridorGenerator::PlaceRooms() {
    std::vector<RoomRect> rooms;
    // Allows ten tries per wanted room, and a rejected try uses one up. A crowded grid therefore
    // ends with fewer rooms, or none, instead of looping forever.
    for (int budget = roomCount * 10; budget > 0 && static_cast<int>(rooms.size()) < roomCount;
         --budget) {
        // The upper bound of the integer Range is exclusive, so the + 1 lets maxRoomSize itself be
        // drawn.
        int w = Random::Range(minRoomSize, maxRoomSize + 1);
        int h = Random::Range(minRoomSize, maxRoomSize + 1);
        // Braces evaluate their values from left to right, so x is drawn before y; a call with
        // parentheses would not promise that order.
        RoomRect room{Random::Range(1, width - w), Random::Range(1, height - h), w, h};
        // Only the new room is grown; the placed ones are tested at their true size, so the
        // padding counts once between two rooms.
        RoomRect padded = room.Grown(roomPadding);
        bool crowded = std::any_of(rooms.begin(), rooms.end(),
                                   [&](const RoomRect& placed) { return padded.Overlaps(placed); });
        if (crowded) continue;
        rooms.push_back(room);
        CarveRoom(room);
    }
    return rooms;
}

void RoomAndCorridorGenerator::CarveRoom(const RoomRect& room) {
    for (int x = room.x; x <= room.Right(); ++x)
        for (int y = room.y; y <= room.Top(); ++y) MakeFloor({x, y});
}

// ---- corridors ----

void RoomAndCorridorGenerator::ConnectRooms() {
    // Each room is joined to the next in the order of placement, which makes one chain through all
    // of them. Comparing i + 1 avoids the unsigned wrap of size() - 1 on an empty list.
    for (size_t i = 0; i + 1 < allRooms.size(); ++i)
        CarvePath(allRooms[i].CenterCell(), allRooms[i + 1].CenterCell());
    PlaceDoorsAtRoomEntrances();
}

void RoomAndCorridorGenerator::CarvePath(Vec2Int start, Vec2Int end) {
    // An even chance decides which leg of the L comes first. From (2, 3) to (6, 8), horizontal
    // first carves x 2 to 6 at y 3, then y 3 to 8 at x 6; the other way runs up x 2 and then along
    // y 8.
    if (Random::value() < 0.5f) {
        CarveHorizontal(start.x, end.x, start.y);
        CarveVertical(start.y, end.y, end.x);
    } else {
        CarveVertical(start.y, end.y, start.x);
        CarveHorizontal(start.x, end.x, end.y);
    }
}

void RoomAndCorridorGenerator::CarveHorizontal(int x1, int x2, int y) {
    // Ordering the two ends lets a corridor run either way, and both ends are carved so that the
    // legs meet at the corner.
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) MakeFloor({x, y});
}

void RoomAndCorridorGenerator::CarveVertical(int y1, int y2, int x) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) MakeFloor({x, y});
}

// ---- doors ----

bool RoomAndCorridorGenerator::IsDoorCandidate(Vec2Int pos, Vec2Int outside, const RoomRect& room,
                                               bool isHorizontalDoor) const {
    // The interior test has to precede the lookups of `outside`, since a room's edge may lie next
    // to the border.
    if (!IsInsideInterior(outside) || mazeGrid[pos] != CellType::Floor ||
        mazeGrid[outside] != CellType::Floor || room.Contains(outside))
        return false;
    // A door fits only a mouth one cell wide, with wall on both sides across the way through. For
    // a top-edge door at (5, 9), that means walls at (4, 9) and (6, 9).
    Vec2Int side = isHorizontalDoor ? Vec2Int::right() : Vec2Int::up();
    return IsWall(outside - side) && IsWall(outside + side);
}

// Top, bottom, left, right: the order the doors of a room are looked for in.
std::vector<RoomAndCorridorGenerator::DoorCandidate> RoomAndCorridorGenerator::DoorCandidatesOf(
    const RoomRect& room) const {
    std::vector<DoorCandidate> found;
    auto consider = [&](Vec2Int inside, Vec2Int outward, int yaw) {
        // The candidate is the cell just outside the room, so the door stands in the corridor's
        // mouth and the room's own floor stays free. An outward step with no x part means a top or
        // bottom edge.
        if (IsDoorCandidate(inside, inside + outward, room, outward.x == 0))
            found.push_back({inside + outward, yaw});
    };
    for (int x = room.x; x <= room.Right(); ++x) consider({x, room.Top()}, Vec2Int::up(), 0);
    for (int x = room.x; x <= room.Right(); ++x) consider({x, room.y}, Vec2Int::down(), 180);
    for (int y = room.y; y <= room.Top(); ++y) consider({room.x, y}, Vec2Int::left(), 270);
    for (int y = room.y; y <= room.Top(); ++y) consider({room.Right(), y}, Vec2Int::right(), 90);
    return found;
}

std::vector<std::vector<Vec2Int>> RoomAndCorridorGenerator::GroupAdjacentPositions(
    const std::vector<Vec2Int>& positions) {
    std::vector<std::vector<Vec2Int>> runs;
    std::vector<bool> visited(positions.size(), false);
    // Flood fill over the list: each unvisited position starts a run, which takes in neighbours
    // one step away along x or y. (3, 5), (4, 5) and (7, 5) give two runs, the first with two
    // cells.
    for (size_t first = 0; first < positions.size(); ++first) {
        if (visited[first]) continue;
        visited[first] = true;
        std::vector<Vec2Int> run;
        std::deque<Vec2Int> queue{positions[first]};
        while (!queue.empty()) {
            Vec2Int cell = queue.front();
            queue.pop_front();
            run.push_back(cell);
            for (size_t i = 0; i < positions.size(); ++i) {
                Vec2Int d = positions[i] - cell;
                if (visited[i] || std::abs(d.x) + std::abs(d.y) != 1) continue;
                // Marked when queued, not when taken out, so a position reachable from two
                // neighbours enters the run once.
                visited[i] = true;
                queue.push_back(positions[i]);
            }
        }
        std::sort(run.begin(), run.end(),
                  [](Vec2Int a, Vec2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        runs.push_back(std::move(run));
    }
    return runs;
}

void RoomAndCorridorGenerator::PlaceDoorsAtRoomEntrances() {
    // Emptied before the template check because CanStepWithDoorsShut reads it: without a door
    // template, no cell may still count as a door from an earlier level.
    doorCells.clear();
    if (!doorTemplate) return;
    for (const RoomRect& room : allRooms) {
        std::vector<DoorCandidate> candidates = DoorCandidatesOf(room);
        std::vector<int> yaws;
        for (const DoorCandidate& c : candidates) {
            // Keeps each yaw once, in order of first appearance, so the doors follow the order of
            // the edges.
            if (std::find(yaws.begin(), yaws.end(), c.yaw) == yaws.end()) yaws.push_back(c.yaw);
        }
        for (int yaw : yaws) {
            std::vector<Vec2Int> cells;
            for (const DoorCandidate& c : candidates) {
                if (c.yaw == yaw) cells.push_back(c.cell);
            }
            for (const auto& run : GroupAdjacentPositions(cells)) {
                // The wall test in IsDoorCandidate rules out neighbouring candidates on one edge,
                // so a run here holds one cell and the index is 0.
                Vec2Int cell = run[run.size() / 2];
                // The set spans all rooms, so a cell that is the mouth of two rooms gets one door,
                // from the room handled first.
                if (!doorCells.insert(cell).second) continue;
                Instantiate(doorTemplate, GridToWorldPosition(cell) + Vec3{0, doorYOffset, 0},
                            Quat::Euler(0, static_cast<float>(yaw), 0), transform());
            }
        }
    }
}

// ---- dead ends ----

void RoomAndCorridorGenerator::CreateDeadEnds() {
    for (int i = 0; i < deadEndCount; ++i) {
        // Filled once: the walks' own cells are no starts for later walks.
        if (allFloorTiles.empty()) FindAllFloorTiles();
        if (allFloorTiles.empty()) return;
        // Starts are drawn from room and corridor floor. The ends are not marked yet, so room
        // centres can be drawn as well.
        Vec2Int start = allFloorTiles[Random::Range(0, static_cast<int>(allFloorTiles.size()))];
        CarveDrunkardWalk(start, deadEndMaxLength);
    }
}

void RoomAndCorridorGenerator::CarveDrunkardWalk(Vec2Int start, int length) {
    Vec2Int at = start;
    for (int step = 0; step < length; ++step) {
        Vec2Int next = at + GetRandomDirection();
        // A step into the border is dropped but still counts towards `length`, so the walk always
        // ends. Steps over open floor count too, and a walk may carve fewer cells than its length,
        // or none.
        if (!IsInsideInterior(next)) continue;
        if (mazeGrid[next] == CellType::Wall) mazeGrid[next] = CellType::Floor;
        at = next;
    }
}

Vec2Int RoomAndCorridorGenerator::GetRandomDirection() {
    switch (Random::Range(0, 4)) {
        case 0:
            return Vec2Int::up();
        case 1:
            return Vec2Int::down();
        case 2:
            return Vec2Int::left();
        default:
            return Vec2Int::right();
    }
}

// ---- entrance and exits ----

void RoomAndCorridorGenerator::PlaceEntranceAndExit() {
    const int rooms = static_cast<int>(allRooms.size());
    // Needs at least one room, which GenerateMaze has checked. The mark replaces Floor, which
    // keeps this cell out of the floor tile list and so away from items and monsters.
    entranceGridPos = allRooms.front().CenterCell();
    mazeGrid[entranceGridPos] = CellType::Entrance;
    exitGridPositions.clear();
    // One room is held back for the entrance. With 5 rooms, 3 exits go to rooms 4, 3 and 2,
    // counted from 0; a request for 6 is cut to 4 with a warning.
    const int count = std::min(exitCount, rooms - 1);
    if (rooms - 1 < exitCount) {
        Log::Warning(Format("请求生成 {0} 个出口, 但只有 {1} 个可用房间。实际生成 {2} 个。",
                            exitCount, rooms - 1, count));
    }
    for (int i = 0; i < count; ++i) {
        Vec2Int centre = allRooms[rooms - 1 - i].CenterCell();
        mazeGrid[centre] = CellType::Exit;
        exitGridPositions.push_back(centre);
    }
    if (!exitGridPositions.empty()) {
        // The first exit lies in the room placed last, at the far end of the chain from the
        // entrance; path searches lead to this one.
        primaryExitGridPos = exitGridPositions.front();
    } else if (rooms >= 2) {
        Log::Error("未能按计划放置出口！正在启动备用方案...");
        // Reached when exitCount is zero or less while there are two or more rooms: the last room
        // gets an exit anyway, so that the level can be finished.
        primaryExitGridPos = allRooms.back().CenterCell();
        mazeGrid[primaryExitGridPos] = CellType::Exit;
        exitGridPositions.push_back(primaryExitGridPos);
    } else {
        Log::Error("房间太少，无法放置任何出口！");
    }
}

void RoomAndCorridorGenerator::FindAllFloorTiles() {
    allFloorTiles.clear();
    // Column by column over the interior. Random indices are drawn into this list, so its order is
    // part of what a seed reproduces.
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (mazeGrid.At(x, y) == CellType::Floor) allFloorTiles.push_back({x, y});
        }
    }
}

// ---- grid and world ----

Vec3 RoomAndCorridorGenerator::GridCorner() const {
    // The low corner of cell (0, 0). With width 10 and cellSize 2 its x is -11, which puts the
    // centre of cell 0 at -10, of cell 5 at 0 and of cell 11 at 12.
    return {(cellSize * static_cast<float>(-(width + 1))) * 0.5f, 0.0f,
            (cellSize * static_cast<float>(-(height + 1))) * 0.5f};
}

Vec3 RoomAndCorridorGenerator::GridToWorldPosition(Vec2Int p) const {
    Vec3 corner = GridCorner();
    return {cellSize * static_cast<float>(p.x) + cellSize * 0.5f + corner.x, 0.0f,
            cellSize * static_cast<float>(p.y) + cellSize * 0.5f + corner.z};
}

Vec2Int RoomAndCorridorGenerator::WorldToGridPosition(Vec3 world) const {
    Vec3 corner = GridCorner();
    // Undoes GridToWorldPosition: with the corner at -11 and cellSize 2, a world x of 12 gives 23
    // / 2 = 11.5, floored to cell 11. Flooring keeps positions below the corner negative until the
    // clamp moves them to border cell 0.
    int x = Mathf::FloorToInt((world.x - corner.x) / cellSize);
    int y = Mathf::FloorToInt((world.z - corner.z) / cellSize);
    return {Mathf::Clamp(x, 0, width + 1), Mathf::Clamp(y, 0, height + 1)};
}

Vec3 RoomAndCorridorGenerator::GetPlayerSpawnPosition() const {
    if (allRooms.empty()) {
        Log::Error("尚未生成房间，无法获取出生点！");
        return Vec3::zero();
    }
    return GridToWorldPosition(allRooms.front().CenterCell());
}

std::optional<std::vector<Vec2Int>> RoomAndCorridorGenerator::FindPathFromPosition(
    Vec2Int startGridPos) const {
    // Doors are kept in doorCells and not in the grid, so the search sees a door cell as plain
    // floor.
    return FindGridPath(mazeGrid, startGridPos, primaryExitGridPos);
}

// ---- building the level ----

void RoomAndCorridorGenerator::RenderMaze() {
    Transform* self = transform();
    Vec2Int gridSize{width + 2, height + 2};
    // The templates keep their own scale.
    LevelBlocks walls(wallTemplate, self, std::nullopt, gridSize, cellSize);
    LevelBlocks floors(floorTemplate, self, std::nullopt, gridSize, cellSize);
    for (int x = 0; x <= width + 1; ++x) {
        for (int y = 0; y <= height + 1; ++y) {
            CellType cell = mazeGrid.At(x, y);
            Vec3 p = GridToWorldPosition({x, y});
            if (cell == CellType::Wall) {
                if (wallTemplate) walls.Place({x, y}, p);
                // Wall cells get no floor beneath them. Every other cell does, so the entrance and
                // exit objects stand on a floor block.
                continue;
            }
            if (floorTemplate) floors.Place({x, y}, p + Vec3{0, -0.5f, 0});
            if (cell == CellType::Entrance && entranceTemplate)
                Instantiate(entranceTemplate, p, Quat::identity(), self);
            if (cell == CellType::Exit && exitTemplate)
                Instantiate(exitTemplate, p, Quat::identity(), self);
        }
    }
    // Must wait until the loop has placed every cell: merged blocks leave out faces that a
    // neighbour covers, so the neighbours have to be known first.
    walls.Build();
    floors.Build();
}

// ---- population ----

void RoomAndCorridorGenerator::PlaceItems(const LevelPopulator& populator) {
    // With 200 floor tiles and a density of 0.05 this asks for 10 items. They are scattered with
    // repeats allowed, so two may share a tile.
    int count = Mathf::RoundToInt(itemDensity * static_cast<float>(allFloorTiles.size()));
    populator.ScatterItems(itemSettings, allFloorTiles, count);
}

bool RoomAndCorridorGenerator::IsAdjacentToWall(Vec2Int pos) const {
    return IsWall(pos + Vec2Int::up()) || IsWall(pos + Vec2Int::down()) ||
           IsWall(pos + Vec2Int::left()) || IsWall(pos + Vec2Int::right());
}

// A chest is solid: in front of a corridor's mouth it would seal the way in or out.
bool RoomAndCorridorGenerator::OpensOutOf(const RoomRect& room, Vec2Int cell) const {
    for (Vec2Int d : {Vec2Int::up(), Vec2Int::down(), Vec2Int::left(), Vec2Int::right()}) {
        Vec2Int next = cell + d;
        // Anything open beyond the room counts, including floor carved by a dead-end walk, so a
        // chest does not block those openings either.
        if (!room.Contains(next) && mazeGrid.Contains(next) && mazeGrid[next] != CellType::Wall)
            return true;
    }
    return false;
}

void RoomAndCorridorGenerator::FindAndPlaceChests(const LevelPopulator& populator) {
    float totalWeight = TotalWeight(chestSettings);
    if (chestSettings.empty() || totalWeight <= 0.0f) return;
    // The entrance room stays empty: the player starts there.
    for (size_t i = 1; i < allRooms.size(); ++i) {
        // Drawn once per room before its cells are looked at, so a room holds at most one chest
        // and a room without a fitting cell still uses up a draw.
        if (Random::value() >= chestSpawnProbability) continue;
        const RoomRect& room = allRooms[i];
        std::vector<Vec2Int> besideWalls;
        for (int x = room.x; x <= room.Right(); ++x) {
            for (int y = room.y; y <= room.Top(); ++y) {
                Vec2Int cell{x, y};
                // The Floor test keeps chests off an exit at the room's centre.
                if (mazeGrid[cell] == CellType::Floor && IsAdjacentToWall(cell) &&
                    !OpensOutOf(room, cell))
                    besideWalls.push_back(cell);
            }
        }
        if (besideWalls.empty()) continue;
        Vec2Int cell = besideWalls[Random::Range(0, static_cast<int>(besideWalls.size()))];
        PlaceSingleChest(populator, cell, totalWeight);
    }
}

void RoomAndCorridorGenerator::PlaceSingleChest(const LevelPopulator& populator, Vec2Int gridPos,
                                                float totalWeight) {
    const SpawnSetting* row = ChooseWeighted(chestSettings, totalWeight);
    if (!row->templateObject) return;
    populator.PlaceOnCell(row->templateObject, gridPos, Quat::Euler(0, ChestYaw(gridPos), 0));
}

// Its back to a wall, so the chest faces into the room.
float RoomAndCorridorGenerator::ChestYaw(Vec2Int gridPos) const {
    // Yaw 0 looks along grid up (world z), so a wall above calls for 180. In a corner the first
    // match wins: walls above and to the left give 180, not 90.
    if (IsWall(gridPos + Vec2Int::up())) return 180.0f;
    if (IsWall(gridPos + Vec2Int::down())) return 0.0f;
    if (IsWall(gridPos + Vec2Int::left())) return 90.0f;
    if (IsWall(gridPos + Vec2Int::right())) return 270.0f;
    // Only for a cell with no wall beside it: a random quarter turn. FindAndPlaceChests passes
    // cells next to a wall, so its chests never use this draw.
    return static_cast<float>(Random::Range(0, 4) * 90);
}

// Monsters open no doors. One placed in a shut door would stand inside its leaf, and one
// whose every way on is a shut door would be boxed in from the start and soon give up.
bool RoomAndCorridorGenerator::CanStepWithDoorsShut(Vec2Int cell) const {
    if (doorCells.count(cell)) return false;
    for (Vec2Int d : {Vec2Int::up(), Vec2Int::down(), Vec2Int::left(), Vec2Int::right()}) {
        Vec2Int next = cell + d;
        // One open neighbour without a door is enough. The test looks a single step ahead, not at
        // whether the way leads on.
        if (!IsWall(next) && !doorCells.count(next)) return true;
    }
    return false;
}

void RoomAndCorridorGenerator::PlaceMonsters(const LevelPopulator& populator) {
    if (allFloorTiles.empty()) return;
    std::vector<Vec2Int> candidates;
    for (Vec2Int cell : allFloorTiles) {
        bool isEnd = cell == entranceGridPos ||
                     std::find(exitGridPositions.begin(), exitGridPositions.end(), cell) !=
                         exitGridPositions.end();
        if (!isEnd && CanStepWithDoorsShut(cell)) candidates.push_back(cell);
    }
    // The count comes from all floor tiles, not from the candidates, so doors do not lower the
    // number asked for. If the candidates run out first, fewer monsters are placed.
    int count =
        LevelPopulator::MonsterCount(monsterSpawnDensity, allFloorTiles.size(), maxMonsters);
    activeMonsters = populator.PlaceMonstersOn(monsterSettings, std::move(candidates), count, 0.0f);
}

// ---- player-path markers ----

void RoomAndCorridorGenerator::VisualizePlayerPath(
    const std::optional<std::vector<Vec2Int>>& path) {
    // Runs before the path is checked, so passing an empty path simply removes the markers on
    // show.
    ClearPlayerPath();
    if (!path || path->empty() || !playerPathMarkerTemplate) return;
    LevelPopulator populator(*this, mazeGrid);
    for (Vec2Int cell : *path) {
        playerPathMarkers.push_back(populator.PlaceMarker(playerPathMarkerTemplate, cell,
                                                          playerPathHeight, playerPathColor));
    }
}

void RoomAndCorridorGenerator::ClearPlayerPath() {
    for (auto& marker : playerPathMarkers) {
        // A marker may already be gone, for instance along with its parent, so its reference is
        // tested before it is destroyed.
        if (marker) Destroy(marker.get());
    }
    playerPathMarkers.clear();
}

}  // namespace satchel
