/*
 * Carves a random maze into a cell grid, searches it for a route between its two ends, and turns
 * the grid into a furnished level. GenerateMaze drives this: each attempt refills mazeGrid with
 * walls, carves, opens the ends and searches, and only a grid with a route is built. mazeGrid,
 * entrance, exit and solutionPath carry the result from carving to building, so the building steps
 * must come after a successful search. Walls, floors and ends are placed through
 * GridToWorldPosition, which puts the grid's centre on the world origin.
 */
#include "src/maze/UnifiedMazeGenerator.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MultiBoxCollider.h"
#include "engine/physics/Physics.h"
#include "src/maze/GridPathSearch.h"
#include "src/maze/LevelBlocks.h"
#include "src/maze/LevelPopulator.h"

namespace satchel {

namespace {

// Neighbour order used throughout: up, right, down, left.
constexpr std::array<Vec2Int, 4> kNeighbourOrder = {Vec2Int::up(), Vec2Int::right(),
                                                    Vec2Int::down(), Vec2Int::left()};

}  // namespace

void UnifiedMazeGenerator::Start() {
    if (generateOnStart) GenerateMaze();
}

// ---- generation ----

void UnifiedMazeGenerator::GenerateMaze() {
    ClearOldMaze();
    for (int attempt = 1; attempt <= maxGenerationAttempts; ++attempt) {
        // Each attempt starts from solid walls, so nothing carved by a failed one survives.
        InitializeGrid();
        if (generatorType == GeneratorType::Grid) {
            GenerateMazePathsGrid();
            SetEntranceAndExitGrid();
        } else {
            GenerateMazePathsRobust();
            SetEntranceAndExitRobust();
        }
        // Opening the ends does not by itself join them to the carved cells, so nothing is built
        // until a route is found. The markers and monsters placed below use the solutionPath
        // stored here.
        if (FindSolutionPath()) {
            Log::Info(Format("Maze generated successfully in {0} attempt(s)", attempt));
            RenderMaze();
            VisualizeSolutionPath();
            Populate();
            // Set last, after building and furnishing, because IsMazeReady reports this flag.
            isMazeReadyInternal = true;
            return;
        }
        Log::Warning(Format("Maze generation attempt {0} failed - no path found", attempt));
    }
    Log::Error("Failed to generate valid maze after " + std::to_string(maxGenerationAttempts) +
               " attempts");
}

void UnifiedMazeGenerator::ClearOldMaze() {
    ReleaseLevel();
}

void UnifiedMazeGenerator::InitializeGrid() {
    // The two extra rows and columns form a border ring around the interior, which is 1..width by
    // 1..height. Carving stays inside it; only the entrance and exit are set in the ring.
    mazeGrid = Grid2D<CellType>(width + 2, height + 2, CellType::Wall);
}

void UnifiedMazeGenerator::ShuffleDirections(Directions& dirs) {
    // Slot i receives one of the entries from i on. The draw has to exclude 4, as dirs ends at
    // index 3.
    for (int i = 0; i < 4; ++i) std::swap(dirs[i], dirs[Random::Range(i, 4)]);
}

bool UnifiedMazeGenerator::IsInsideInterior(Vec2Int p) const {
    return p.x > 0 && p.x < width + 1 && p.y > 0 && p.y < height + 1;
}

// Depth-first carving over the lattice two cells apart: a popped cell opens all of its
// closed lattice neighbours at once, in the order of one shared, reshuffled list.
void UnifiedMazeGenerator::CarveFrom(Vec2Int start, Directions directions) {
    std::vector<Vec2Int> stack{start};
    mazeGrid[start] = CellType::Path;
    while (!stack.empty()) {
        Vec2Int cell = stack.back();
        stack.pop_back();
        ShuffleDirections(directions);
        for (Vec2Int d : directions) {
            Vec2Int next = cell + d * 2;
            // Only a cell still closed gets linked, so no loop can form and each cell is pushed
            // once. The step of two keeps the parity of the start: from (1, 1) the lattice cells
            // are the odd ones, and the cell between two of them opens when they are linked.
            if (!IsInsideInterior(next) || mazeGrid[next] != CellType::Wall) continue;
            mazeGrid[cell + d] = CellType::Path;
            mazeGrid[next] = CellType::Path;
            stack.push_back(next);
        }
    }
}

void UnifiedMazeGenerator::GenerateMazePathsRobust() {
    if (width - 2 < 2 || height - 2 < 2) {
        Log::Error("Maze dimensions too small for generation");
        return;
    }
    CarveFrom({1, 1}, kNeighbourOrder);
}

void UnifiedMazeGenerator::GenerateMazePathsGrid() {
    // The parity of the start decides which cells can open. With width and height 50, a start with
    // x and y both odd leaves (50, 50) without an open neighbour beside it in the interior, and
    // one with both even does the same to (1, 1); only mixed parity gives both cells one.
    int x = Random::Range(1, width);
    int y = Random::Range(1, height);
    CarveFrom({x, y}, kNeighbourOrder);
}

void UnifiedMazeGenerator::SetEntranceAndExitRobust() {
    // The ends lie in the border ring, so the interior cell next to each is opened as well. With
    // width and height 50, middle is 25: (25, 50) is off the odd lattice, and opening it joins the
    // exit at (25, 51) to the lattice cell (25, 49).
    int middle = width / 2;
    entrance = {middle, 0};
    exit = {middle, height + 1};
    mazeGrid[entrance] = CellType::Entrance;
    mazeGrid[{middle, 1}] = CellType::Path;
    mazeGrid[exit] = CellType::Exit;
    mazeGrid[{middle, height}] = CellType::Path;
}

void UnifiedMazeGenerator::SetEntranceAndExitGrid() {
    entrance = {1, 0};
    exit = {width, height + 1};
    mazeGrid[entrance] = CellType::Entrance;
    mazeGrid[{1, 1}] = CellType::Path;
    mazeGrid[exit] = CellType::Exit;
    mazeGrid[{width, height}] = CellType::Path;
}

// ---- paths ----

std::optional<std::vector<Vec2Int>> UnifiedMazeGenerator::SearchPath(Vec2Int start) const {
    return FindGridPath(mazeGrid, start, exit);
}

bool UnifiedMazeGenerator::FindSolutionPath() {
    // Cleared first, so a failed search leaves an empty path rather than the previous one.
    solutionPath.clear();
    auto path = SearchPath(entrance);
    if (!path) return false;
    solutionPath = std::move(*path);
    return true;
}

std::optional<std::vector<Vec2Int>> UnifiedMazeGenerator::FindPathFromPosition(
    Vec2Int startGridPos) const {
    return SearchPath(startGridPos);
}

std::vector<Vec2Int> UnifiedMazeGenerator::GetSolutionPath() const {
    return solutionPathForMonsters.value_or(std::vector<Vec2Int>{});
}

// ---- grid and world ----

Vec3 UnifiedMazeGenerator::CellZeroPosition() const {
    // Columns run from 0 to width + 1, so the middle lies (width + 1) / 2 cells from column 0:
    // with width 50 and cellSize 1, x goes from -25.5 to 25.5.
    return {(cellSize * static_cast<float>(-(width + 1))) * 0.5f, 0.0f,
            (cellSize * static_cast<float>(-(height + 1))) * 0.5f};
}

Vec3 UnifiedMazeGenerator::GridToWorldPosition(Vec2Int p) const {
    Vec3 origin = CellZeroPosition();
    return {cellSize * static_cast<float>(p.x) + origin.x, 0.0f,
            cellSize * static_cast<float>(p.y) + origin.z};
}

Vec2Int UnifiedMazeGenerator::WorldToGridPosition(Vec3 world) const {
    Vec3 origin = CellZeroPosition();
    // Inverts GridToWorldPosition to the nearest cell: with width 50 and cellSize 1, x = 0.3 gives
    // 25.8 and so column 26. Points off the grid clamp to the border ring. cellSize must not be
    // zero.
    int x = Mathf::RoundToInt((world.x - origin.x) / cellSize);
    int y = Mathf::RoundToInt((world.z - origin.z) / cellSize);
    return {Mathf::Clamp(x, 0, width + 1), Mathf::Clamp(y, 0, height + 1)};
}

Vec3 UnifiedMazeGenerator::GetPlayerSpawnPosition() const {
    return GridToWorldPosition({entrance.x, entrance.y + 1});
}

// ---- building the level ----

void UnifiedMazeGenerator::RenderMaze() {
    // The grid of the physics is laid over the maze's cells.
    Vec2Int gridSize{width + 2, height + 2};
    Physics::FitGridToLevel(CellZeroPosition(), cellSize, gridSize);
    Transform* self = transform();
    LevelBlocks walls(wallTemplate, self, Vec3{cellSize, cellSize, cellSize}, gridSize, cellSize);
    // Floor tiles are drawn ten units across: a tenth of that fills a cell.
    LevelBlocks floors(floorTemplate, self, Vec3{cellSize * 0.1f, 0.1f, cellSize * 0.1f}, gridSize,
                       cellSize);
    for (int x = 0; x <= width + 1; ++x) {
        for (int y = 0; y <= height + 1; ++y) {
            CellType cell = mazeGrid.At(x, y);
            Vec3 p = GridToWorldPosition({x, y});
            // Entrance and exit get a floor too, besides their own object. LayFloorColliders uses
            // the same 0.5 drop; changing just one would part the tiles from the colliders.
            if (cell != CellType::Wall && floorTemplate)
                floors.Place({x, y}, p + Vec3{0, -0.5f, 0});
            if (cell == CellType::Exit && exitTemplate) {
                PlaceEnd(exitTemplate, p);
            } else if (cell == CellType::Entrance && entranceTemplate) {
                PlaceEnd(entranceTemplate, p);
            } else if (cell == CellType::Wall && wallTemplate) {
                walls.Place({x, y}, p);
            }
        }
    }
    walls.Build();
    floors.Build();
    LayFloorColliders();
}

// One box per run of open cells along a column instead of one per cell: the same shape for
// every ray (a slab 0.1 thick centred half a cell below the floor's cells), far fewer boxes
// to build, file and tear down, all in one collider.
void UnifiedMazeGenerator::LayFloorColliders() {
    if (!floorTemplate) return;
    std::vector<MultiBoxCollider::Box> runs;
    for (int x = 0; x <= width + 1; ++x) {
        for (int y = 0; y <= height + 1;) {
            if (mazeGrid.At(x, y) == CellType::Wall) {
                ++y;
                continue;
            }
            int first = y;
            while (y <= height + 1 && mazeGrid.At(x, y) != CellType::Wall) ++y;
            // Here y stands one past the run. Open cells 3 to 5 give first = 3 and y = 6: a box
            // centred on cell 4, three cells long.
            Vec3 from = GridToWorldPosition({x, first});
            Vec3 to = GridToWorldPosition({x, y - 1});
            runs.push_back({(from + to) * 0.5f + Vec3{0, -0.5f, 0},
                            {cellSize, 0.1f, cellSize * static_cast<float>(y - first)}});
        }
    }
    GameObject* floor = GameObject::Create("FloorColliders", transform());
    // The boxes are computed in world coordinates, so their holder sits at the world origin,
    // unrotated.
    floor->transform()->SetPositionAndRotation(Vec3::zero(), Quat::identity());
    // Before the collider wakes, so the physics files it once as static.
    floor->transform()->MarkStatic();
    floor->AddComponent<MultiBoxCollider>()->SetBoxes(std::move(runs));
    World::Get().WakePending();
}

// The ends keep their template's own rotation and scale: a gate may face into the maze.
void UnifiedMazeGenerator::PlaceEnd(const Template& end, Vec3 position) {
    Instantiate(end, transform())->transform()->SetPosition(position);
}

GameObject* UnifiedMazeGenerator::PlaceMarker(const Template& marker, Vec2Int cell,
                                              float markerHeight, Color color) {
    return LevelPopulator(*this, mazeGrid).PlaceMarker(marker, cell, markerHeight, color);
}

void UnifiedMazeGenerator::VisualizeSolutionPath() {
    if (!showPath || !pathMarkerTemplate || solutionPath.empty()) return;
    for (Vec2Int cell : solutionPath)
        PlaceMarker(pathMarkerTemplate, cell, pathMarkerHeight, pathColor);
}

void UnifiedMazeGenerator::VisualizePlayerPath(const std::optional<std::vector<Vec2Int>>& path) {
    // Clearing comes first, so passing no path or an empty one just removes the old markers.
    ClearPlayerPath();
    if (!path || path->empty() || !playerPathMarkerTemplate) return;
    for (Vec2Int cell : *path) {
        playerPathMarkers.push_back(
            PlaceMarker(playerPathMarkerTemplate, cell, playerPathHeight, playerPathColor));
    }
}

void UnifiedMazeGenerator::ClearPlayerPath() {
    for (auto& marker : playerPathMarkers) {
        if (marker) Destroy(marker.get());
    }
    playerPathMarkers.clear();
}

void UnifiedMazeGenerator::Populate() {
    LevelPopulator populator(*this, mazeGrid);
    populator.PlaceItems(itemSettings, itemDensity);
    PlaceMonsters(populator);
    populator.PlaceChests(chestSettings, chestSpawnProbability);
}

void UnifiedMazeGenerator::PlaceMonsters(const LevelPopulator& populator) {
    // Earlier monsters go first, even when the check below then places none.
    for (auto& monster : activeMonsters) {
        if (monster) Destroy(monster->gameObject());
    }
    activeMonsters.clear();
    if (monsterSettings.empty() || solutionPath.size() < 3) return;
    // Patrolling monsters ask for this copy while they are introduced to the maze.
    solutionPathForMonsters = solutionPath;
    activeMonsters =
        populator.PlaceMonsters(monsterSettings, solutionPath, monsterSpawnDensity, maxMonsters);
}

bool UnifiedMazeGenerator::IsDeadEnd(Vec2Int pos) const {
    return LevelPopulator::IsDeadEnd(mazeGrid, pos);
}

Vec2Int UnifiedMazeGenerator::GetDeadOpenDirection(Vec2Int pos) const {
    return LevelPopulator::OpenDirection(mazeGrid, pos);
}

}  // namespace satchel
