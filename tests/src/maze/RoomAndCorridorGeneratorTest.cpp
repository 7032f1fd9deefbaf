/*
 * Checks the generator that joins rooms by corridors: room placement, reachability, exits, doors,
 * chests, items, monsters and the mapping between cells and world positions. Tests configure the
 * fixture's generator, call GenerateMaze and then inspect its grid, its room list and the objects
 * built under it. Many repeat this over several seeds, calling Reset first, because it replaces
 * the generator and with it all settings. Where possible the expected result is worked out again
 * from the finished grid; three seeded levels are compared with stored pictures instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "src/maze/RoomAndCorridorGenerator.h"
#include "tests/src/maze/MazeFixture.h"

namespace satchel {
namespace {

using testing::Monster;
using testing::Named;
using Cell = RoomAndCorridorGenerator::CellType;

// Adds ways to view a level as a set of cells, as text and by room, all read from the current
// generator and therefore valid after a Reset.
class RoomAndCorridorGeneratorTest : public testing::GeneratorFixture<RoomAndCorridorGenerator> {
protected:
    // Objects that share a cell collapse into one entry, so a set smaller than Built(name) reveals
    // two objects in one place. Pairs are used because std::set needs an ordering.
    std::set<std::pair<int, int>> CellsOf(const std::string& name) const {
        std::set<std::pair<int, int>> cells;
        for (Transform* t : Built(name)) {
            Vec2Int c = generator->WorldToGridPosition(t->position());
            cells.insert({c.x, c.y});
        }
        return cells;
    }
    // The grid from the top row down, doors drawn as 'D' on their floor cells.
    std::string Picture() const {
        std::set<std::pair<int, int>> doors = CellsOf("Door");
        const auto& grid = generator->mazeGrid;
        std::string picture;
        for (int y = grid.height() - 1; y >= 0; --y) {
            // The cell type's numeric value picks the character from "#.EX", so 0 draws '#' and 3
            // draws 'X'. Reordering the enum would change every picture, and a fifth type would
            // need a character of its own.
            for (int x = 0; x < grid.width(); ++x)
                picture += doors.count({x, y}) ? 'D' : "#.EX"[static_cast<int>(grid.At(x, y))];
            picture += '\n';
        }
        return picture;
    }
    // Index of the room holding the cell, or -1.
    int RoomOf(Vec2Int cell) const {
        // Rooms are kept apart by their padding, so the first room that contains the cell is the
        // only one.
        for (size_t i = 0; i < generator->allRooms.size(); ++i) {
            if (generator->allRooms[i].Contains(cell)) return static_cast<int>(i);
        }
        return -1;
    }
};

// Width, height and seed form the name of the stored file, but rooms does not: two cases that
// differ only in rooms would share one file.
struct GoldenCase {
    const char* name;
    int width, height, rooms;
    std::uint32_t seed;
};
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

class RoomGoldenTest : public RoomAndCorridorGeneratorTest,
                       public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(RoomGoldenTest, SeededLevelMatchesItsStoredPicture) {
    const GoldenCase& c = GetParam();
    // Must come before the settings, which would otherwise be made on a generator that is then
    // thrown away.
    Reset(c.seed);
    generator->width = c.width;
    generator->height = c.height;
    generator->roomCount = c.rooms;
    generator->doorTemplate = Named("Door");
    generator->GenerateMaze();
    // A fatal check, so a failed generation stops here and cannot be written over the stored
    // picture when the copies are being updated.
    ASSERT_TRUE(generator->IsMazeReady());
    testing::ExpectMatchesGolden(Picture(), "maze/rooms-" + std::to_string(c.width) + "x" +
                                                std::to_string(c.height) + "-seed" +
                                                std::to_string(c.seed) + ".txt");
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoomGoldenTest,
                         ::testing::Values(GoldenCase{"Small24x16", 24, 16, 4, 7},
                                           GoldenCase{"Square40x40", 40, 40, 8, 12345},
                                           GoldenCase{"Wide60x30", 60, 30, 10, 2024}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // suffix, and each must be unique in the suite.
                             return std::string(info.param.name);
                         });

TEST_F(RoomAndCorridorGeneratorTest, RoomsKeepTheirPaddingStayInsideAndReachTheLargestSize) {
    // Collected over all seeds, as a single level need not contain a room of the largest size. A
    // size draw that left out its upper bound would fail here.
    bool reachedMax = false;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Reset(seed);
        generator->GenerateMaze();
        const auto& rooms = generator->allRooms;
        ASSERT_FALSE(rooms.empty());
        EXPECT_LE(rooms.size(), 15u);
        for (size_t i = 0; i < rooms.size(); ++i) {
            const RoomRect& a = rooms[i];
            EXPECT_GE(a.width, generator->minRoomSize);
            EXPECT_LE(a.width, generator->maxRoomSize);
            EXPECT_GE(a.height, generator->minRoomSize);
            EXPECT_LE(a.height, generator->maxRoomSize);
            EXPECT_GE(a.x, 1);
            EXPECT_GE(a.y, 1);
            // Right() and Top() are the last column and row inside the room, not one past them.
            EXPECT_LE(a.Right(), generator->width - 2);
            EXPECT_LE(a.Top(), generator->height - 2);
            reachedMax |= a.width == generator->maxRoomSize || a.height == generator->maxRoomSize;
            // Starting at i + 1 looks at each pair once. Growing one room by the padding is
            // enough: if the grown room still misses the other, the gap is wide enough.
            for (size_t j = i + 1; j < rooms.size(); ++j)
                EXPECT_FALSE(a.Grown(generator->roomPadding).Overlaps(rooms[j]))
                    << "seed " << seed << ": rooms " << i << " and " << j << " too close";
        }
    }
    EXPECT_TRUE(reachedMax);
}

TEST_F(RoomAndCorridorGeneratorTest, ACrowdedGridStopsAfterItsAttemptsWithFewerRooms) {
    // Too small for 15 rooms with their padding. Placement has to give up after its attempts and
    // go on with the rooms it has, at least one.
    generator->width = generator->height = 14;
    generator->GenerateMaze();
    EXPECT_TRUE(generator->IsMazeReady());
    EXPECT_GE(generator->allRooms.size(), 1u);
    EXPECT_LT(generator->allRooms.size(), 15u);
}

TEST_F(RoomAndCorridorGeneratorTest, EveryOpenCellAndEveryExitIsReachedFromTheEntrance) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        Reset(seed);
        generator->width = generator->height = 40;
        generator->GenerateMaze();
        const auto& grid = generator->mazeGrid;
        // A mask of the grid's size, 0 for not reached yet and 1 for reached.
        Grid2D<char> reached(grid.width(), grid.height(), 0);
        std::vector<Vec2Int> open{generator->entranceGridPos};
        reached[open.back()] = 1;
        // A flood fill from the entrance with a stack of cells still to expand. Cells are marked
        // when pushed, not when popped, so none is pushed twice and the loop ends.
        while (!open.empty()) {
            Vec2Int cell = open.back();
            open.pop_back();
            for (Vec2Int d : {Vec2Int::up(), Vec2Int::right(), Vec2Int::down(), Vec2Int::left()}) {
                Vec2Int next = cell + d;
                // The bounds check has to come first, because the two lookups after it index with
                // a cell that may lie outside the grid.
                if (!grid.Contains(next) || grid[next] == Cell::Wall || reached[next]) continue;
                reached[next] = 1;
                open.push_back(next);
            }
        }
        for (int x = 0; x < grid.width(); ++x) {
            for (int y = 0; y < grid.height(); ++y) {
                EXPECT_TRUE(grid.At(x, y) == Cell::Wall || reached.At(x, y))
                    << "seed " << seed << ": " << x << "," << y << " is cut off";
            }
        }
        for (Vec2Int exit : generator->exitGridPositions) EXPECT_EQ(grid[exit], Cell::Exit);
        // With several exits the path must still lead to the primary one, not merely to some exit.
        auto path = generator->FindPathFromPosition(generator->entranceGridPos);
        ASSERT_TRUE(path);
        EXPECT_EQ(path->back(), generator->primaryExitGridPos);
    }
}

struct ExitCase {
    const char* name;
    int rooms, exitCount;
    std::vector<int> exitRooms;  // rooms whose centres become exits, primary first
    const char* logged;          // the warning or error, or empty
    // Defaults to Error, so only the case that expects a warning spells out its level.
    LogLevel level = LogLevel::Error;
};
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

class ExitCountTest : public RoomAndCorridorGeneratorTest,
                      public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitCountTest, ExitsGoToTheLastRoomsWithTheirWarningsAndFallbacks) {
    const ExitCase& c = GetParam();
    generator->roomCount = c.rooms;
    generator->exitCount = c.exitCount;
    generator->GenerateMaze();
    // Fatal, because the room numbers of the case are used as indices into this list just below.
    ASSERT_EQ(static_cast<int>(generator->allRooms.size()), c.rooms);
    std::vector<Vec2Int> want;
    for (int room : c.exitRooms) want.push_back(generator->allRooms[room].CenterCell());
    EXPECT_EQ(generator->exitGridPositions, want);
    // With no exit at all, the primary exit stays at the default cell.
    EXPECT_EQ(generator->primaryExitGridPos, want.empty() ? Vec2Int{} : want.front());
    // The first room holds the entrance, which is why room 0 appears in no case's list of exit
    // rooms.
    EXPECT_EQ(generator->mazeGrid[generator->allRooms[0].CenterCell()], Cell::Entrance);
    // An empty text means that no message about exits may appear at any level, checked by the word
    // that the expected messages share.
    if (*c.logged) {
        EXPECT_TRUE(Log::Contains(c.logged, c.level)) << c.logged;
    } else {
        EXPECT_FALSE(Log::ContainsAny("出口"));
    }
}

// Exits fill rooms from the last one backwards and leave out room 0. Three rooms therefore offer
// two places: a request for 2 gives rooms 2 and 1 silently, a request for 5 gives the same two
// with a warning. A request for 0 falls back to one exit in the last room, number 3 of four. A
// single room offers no place, and the list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitCountTest,
    ::testing::Values(ExitCase{"ThreeRoomsTwoExits", 3, 2, {2, 1}, ""},
                      ExitCase{"TooFewRooms",
                               3,
                               5,
                               {2, 1},
                               "请求生成 5 个出口, 但只有 2 个可用房间。实际生成 2 个。",
                               LogLevel::Warning},
                      ExitCase{
                          "NoExitsAskedFor", 4, 0, {3}, "未能按计划放置出口！正在启动备用方案..."},
                      ExitCase{"OneRoom", 1, 2, {}, "房间太少，无法放置任何出口！"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST_F(RoomAndCorridorGeneratorTest, NoRoomMeansNoLevelAndNoSpawn) {
    generator->roomCount = 0;
    // A wall template is set so that the child count of 0 below proves that building was skipped,
    // not that there was nothing to build with.
    generator->wallTemplate = Named("Wall");
    generator->GenerateMaze();
    EXPECT_TRUE(Log::Contains("未能成功放置任何房间，生成中止。", LogLevel::Error));
    EXPECT_FALSE(generator->IsMazeReady());
    EXPECT_EQ(generator->transform()->childCount(), 0);
    // Asking for a spawn point without rooms gives the origin and logs an error, so a caller
    // cannot tell the failure from the returned position alone.
    EXPECT_EQ(generator->GetPlayerSpawnPosition(), Vec3::zero());
    EXPECT_TRUE(Log::Contains("尚未生成房间，无法获取出生点！", LogLevel::Error));
}

TEST_F(RoomAndCorridorGeneratorTest, CellsMapToTheirCentresAndBackWithTheFloorRule) {
    generator->width = 7;
    generator->height = 6;
    // Cell (0, 0) spans x -4 .. -3 and z -3.5 .. -2.5.
    EXPECT_EQ(generator->GridToWorldPosition({0, 0}), (Vec3{-3.5f, 0, -3.0f}));
    // The grid has a border cell on each side, so a width of 7 gives columns 0 to 8 and a height
    // of 6 gives rows 0 to 7. A centre lies at x - 3.5 and y - 3, which puts cell (8, 7) at (4.5,
    // 0, 4).
    for (int x = 0; x <= 8; ++x) {
        for (int y = 0; y <= 7; ++y) {
            Vec3 centre = generator->GridToWorldPosition({x, y});
            EXPECT_EQ(generator->WorldToGridPosition(centre), (Vec2Int{x, y}));
            // The lower edges belong to the cell, the upper ones to the next.
            EXPECT_EQ(generator->WorldToGridPosition(centre - Vec3{0.5f, 7, 0.5f}),
                      (Vec2Int{x, y}));
        }
    }
    // Just short of the upper edges at -3 and -2.5, so still the first cell. Truncation or
    // rounding to the nearest centre would be tempting here, but the rule is floor.
    EXPECT_EQ(generator->WorldToGridPosition({-3.01f, 0, -2.51f}), (Vec2Int{0, 0}));
    // Positions outside the grid are clamped on each axis by itself: x to the last column, 8, and
    // z to row 0.
    EXPECT_EQ(generator->WorldToGridPosition({1000, 0, -1000}), (Vec2Int{8, 0}));
    generator->GenerateMaze();
    Vec3 spawn = generator->GetPlayerSpawnPosition();
    EXPECT_EQ(spawn, generator->GridToWorldPosition(generator->entranceGridPos));
    EXPECT_EQ(spawn.y, 0.0f);
}

TEST_F(RoomAndCorridorGeneratorTest, DoorsStandOnlyInOneCellMouthsOnePerMouth) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Reset(seed);
        generator->width = generator->height = 40;
        // Walks after the doors may open their sides; without them every door must still fit.
        generator->deadEndCount = 0;
        generator->doorTemplate = Named("Door");
        generator->GenerateMaze();
        // The ends are marked after the doors: count them as the floor they were then.
        generator->mazeGrid[generator->entranceGridPos] = Cell::Floor;
        for (Vec2Int exit : generator->exitGridPositions) generator->mazeGrid[exit] = Cell::Floor;
        auto doors = Built("Door");
        // The set holds distinct cells, so equal sizes mean that no two doors share one.
        ASSERT_EQ(CellsOf("Door").size(), doors.size()) << "seed " << seed << ": a shared door";
        // The expected door cells, found again from the finished grid by asking the generator's
        // own rule about every cell on every side of every room.
        std::set<std::pair<int, int>> mouths;
        for (const RoomRect& room : generator->allRooms) {
            // A door is turned to face out of the room it belongs to.
            struct Side {
                // The step out of the room, paired with the yaw that faces that way: yaw 0 faces
                // grid up (world z) and yaw 90 faces grid right (world x).
                Vec2Int outward;
                int yaw;
            };
            for (Side side :
                 {Side{{0, 1}, 0}, Side{{0, -1}, 180}, Side{{-1, 0}, 270}, Side{{1, 0}, 90}}) {
                for (int x = room.x; x <= room.Right(); ++x) {
                    for (int y = room.y; y <= room.Top(); ++y) {
                        Vec2Int inside{x, y};
                        Vec2Int outside = inside + side.outward;
                        // Only cells along this side have their outward neighbour outside the
                        // room; all others are skipped here.
                        if (room.Contains(outside)) continue;
                        // The last argument is true for the top and bottom sides, where the way
                        // out runs vertically.
                        if (!generator->IsDoorCandidate(inside, outside, room, side.outward.x == 0))
                            continue;
                        // A set, because a single cell between two rooms is a mouth of both and
                        // still gets one door.
                        mouths.insert({outside.x, outside.y});
                    }
                }
            }
        }
        EXPECT_EQ(CellsOf("Door"), mouths) << "seed " << seed;
        for (Transform* door : doors) {
            Vec2Int cell = generator->WorldToGridPosition(door->position());
            // The remainder turns an angle that rounds to 360 back into 0, which the comparison
            // below expects.
            int yaw = Mathf::RoundToInt(door->eulerAngles().y) % 360;
            // The direction across the opening, at right angles to the facing. A door with yaw 0
            // or 180 faces along grid y, so its side walls are to the left and right.
            Vec2Int along = yaw == 0 || yaw == 180 ? Vec2Int::right() : Vec2Int::up();
            EXPECT_EQ(generator->mazeGrid[cell + along], Cell::Wall) << "seed " << seed;
            EXPECT_EQ(generator->mazeGrid[cell - along], Cell::Wall) << "seed " << seed;
            // The door's cell belongs to the corridor, just outside the room, and never to a room
            // itself.
            EXPECT_EQ(RoomOf(cell), -1);
        }
    }
}

TEST_F(RoomAndCorridorGeneratorTest,
       OneChestPerRoomButTheFirstWithItsBackToAWallClearOfTheWaysOut) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Reset(seed);
        generator->width = generator->height = 40;
        // Certain to spawn, so a room without a chest can only be one that had no suitable cell.
        generator->chestSpawnProbability = 1.0f;
        generator->chestSettings = {{Named("Chest"), 1.0f}};
        generator->GenerateMaze();
        std::set<int> rooms;
        for (Transform* chest : Built("Chest")) {
            Vec2Int cell = generator->WorldToGridPosition(chest->position());
            int room = RoomOf(cell);
            // Rules out both -1, a cell outside every room, and 0, the first room.
            EXPECT_GE(room, 1) << "seed " << seed << ": a chest outside the rooms or in the first";
            EXPECT_TRUE(rooms.insert(room).second) << "seed " << seed << ": two in room " << room;
            EXPECT_EQ(generator->mazeGrid[cell], Cell::Floor);
            Vec3 f = chest->forward();
            // The opposite of the facing: a chest that faces (0, 1) must have a wall at (0, -1).
            Vec2Int behind{-Mathf::RoundToInt(f.x), -Mathf::RoundToInt(f.z)};
            EXPECT_EQ(generator->mazeGrid[cell + behind], Cell::Wall) << "seed " << seed;
            // Solid, it never stands in a way out of its room.
            for (Vec2Int d : {Vec2Int::up(), Vec2Int::right(), Vec2Int::down(), Vec2Int::left()}) {
                // A neighbour outside the room that is not wall would be a way out, which the
                // chest would block. The check on room also keeps -1 from being used as an index,
                // since the expectation above does not stop the test.
                if (room >= 1 && !generator->allRooms[room].Contains(cell + d))
                    EXPECT_EQ(generator->mazeGrid[cell + d], Cell::Wall) << "seed " << seed;
            }
        }
        // The first room never gets a chest, and one more room may lack a suitable cell.
        EXPECT_GE(rooms.size(), generator->allRooms.size() - 2) << "seed " << seed;
    }
}

TEST_F(RoomAndCorridorGeneratorTest, ItemsAreScatteredOverFloorCellsByDensity) {
    generator->width = generator->height = 30;
    generator->itemDensity = 0.25f;
    generator->itemSettings = {{Named("Item"), 1.0f}};
    generator->GenerateMaze();
    auto items = Built("Item");
    // Density is a share of the floor cells, rounded to the nearest whole number: 200 floor cells
    // at 0.25 would give 50 items.
    EXPECT_EQ(static_cast<int>(items.size()),
              Mathf::RoundToInt(0.25f * static_cast<float>(generator->allFloorTiles.size())));
    for (Transform* item : items)
        EXPECT_EQ(generator->mazeGrid[generator->WorldToGridPosition(item->position())],
                  Cell::Floor);
}

TEST_F(RoomAndCorridorGeneratorTest, MonstersTakeDistinctFloorCellsNeverTheEntranceOrAnExit) {
    generator->width = generator->height = 20;
    generator->roomCount = 4;
    generator->monsterSpawnDensity = 1.0f;
    // Far more than a 20 by 20 level has cells, so only the number of floor cells limits the
    // count.
    generator->maxMonsters = 100000;
    generator->monsterSettings = {{Monster(), 1.0f}};
    generator->GenerateMaze();
    World::Get().Step(0.02f);
    // Every floor cell gets one: the entrance and the exits are the only open cells left out.
    EXPECT_EQ(generator->activeMonsters.size(), generator->allFloorTiles.size());
    std::set<std::pair<int, int>> cells = CellsOf("Monster");
    // Same number of distinct cells as floor cells, so no two monsters share one.
    EXPECT_EQ(cells.size(), generator->allFloorTiles.size());
    EXPECT_FALSE(cells.count({generator->entranceGridPos.x, generator->entranceGridPos.y}));
    for (Vec2Int exit : generator->exitGridPositions) EXPECT_FALSE(cells.count({exit.x, exit.y}));
    for (auto& monster : generator->activeMonsters)
        EXPECT_EQ(monster->transform()->position().y, 0.0f);
}

// This level has corridor mouths with doors and one corridor cell shut in between two doors.
TEST_F(RoomAndCorridorGeneratorTest, MonstersStandWhereTheyCanStepWithTheDoorsShut) {
    // Seed, size and room count are the same as in the Wide60x30 picture. The single shut-in cell
    // expected at the end depends on them, so they cannot be changed alone.
    Reset(2024);
    generator->width = 60;
    generator->height = 30;
    generator->roomCount = 10;
    generator->doorTemplate = Named("Door");
    generator->monsterSpawnDensity = 1.0f;
    generator->maxMonsters = 100000;
    generator->monsterSettings = {{Monster(), 1.0f}};
    generator->GenerateMaze();
    World::Get().Step(0.02f);
    const std::set<std::pair<int, int>> doors = CellsOf("Door");
    const std::set<std::pair<int, int>> monsters = CellsOf("Monster");
    auto door = [&](Vec2Int c) { return doors.count({c.x, c.y}) > 0; };
    auto open = [&](Vec2Int c) { return generator->mazeGrid.At(c.x, c.y) != Cell::Wall; };
    int shutIn = 0;
    for (Vec2Int cell : generator->allFloorTiles) {
        // A monster can step if at least one of the four neighbours is open and holds no door.
        bool canStep = false;
        for (Vec2Int d : {Vec2Int::up(), Vec2Int::down(), Vec2Int::left(), Vec2Int::right()})
            canStep |= open(cell + d) && !door(cell + d);
        shutIn += !door(cell) && !canStep;
        // Checked in both directions: a cell that qualifies must have a monster, and a door cell
        // or a shut-in cell must have none.
        EXPECT_EQ(monsters.count({cell.x, cell.y}) > 0, !door(cell) && canStep)
            << "cell " << cell.x << ", " << cell.y << (door(cell) ? " (a door)" : "");
    }
    EXPECT_FALSE(doors.empty());
    // Makes sure the level really contains the special case; without it the loop would pass while
    // never testing a shut-in cell.
    EXPECT_EQ(shutIn, 1);
}

TEST_F(RoomAndCorridorGeneratorTest, RegenerationReplacesTheLevelAndItsMonsters) {
    generator->width = generator->height = 24;
    generator->wallTemplate = Named("Wall");
    generator->floorTemplate = Named("Floor");
    generator->entranceTemplate = Named("Entrance");
    generator->exitTemplate = Named("Exit");
    generator->monsterSettings = {{Monster(), 1.0f}};
    generator->GenerateMaze();
    // Counts every cell that is not wall, so the entrance and the exits are expected to have a
    // floor block under them too.
    int open = 0;
    const auto& grid = generator->mazeGrid;
    for (int x = 0; x < grid.width(); ++x)
        for (int y = 0; y < grid.height(); ++y) open += grid.At(x, y) != Cell::Wall;
    EXPECT_EQ(static_cast<int>(Built("Floor").size()), open);
    EXPECT_EQ(Built("Exit").size(), generator->exitGridPositions.size());
    ASSERT_EQ(Built("Entrance").size(), 1u);
    EXPECT_EQ(Built("Entrance")[0]->position(),
              generator->GridToWorldPosition(generator->entranceGridPos));
    EXPECT_FLOAT_EQ(Built("Floor")[0]->position().y, -0.5f);
    EXPECT_TRUE(Built("Wall")[0]->isStatic());
    // A copy of the references, since the generator's own list is filled anew. Each reference
    // turns false once its monster is destroyed.
    std::vector<Ref<MazeInhabitant>> first = generator->activeMonsters;
    ASSERT_FALSE(first.empty());
    generator->GenerateMaze();
    // Lets the world finish the change of level before the old monsters are checked and the new
    // ones counted.
    World::Get().Step(0.02f);
    for (auto& monster : first) EXPECT_FALSE(monster);
    // Equal counts mean that no monster of the first level is left among the generator's children.
    EXPECT_EQ(static_cast<int>(Built("Monster").size()),
              static_cast<int>(generator->activeMonsters.size()));
}

}  // namespace
}  // namespace satchel
