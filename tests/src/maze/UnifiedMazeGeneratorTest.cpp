
/*
 * Drives a maze generator through its public settings and checks the grid, the solution path, the
 * log and the scene objects it leaves behind. Each test sets sizes, templates or the generator
 * type first and then calls GenerateMaze, since the grid and the built level come from that call.
 * A shared check covers the rules that hold for both generator types, and the tests add exact
 * cells or counts on top. Some tests generate twice to show that a second level replaces the
 * first.
 */
#include "engine/core/Log.h"
#include "engine/physics/MultiBoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/src/maze/MazeFixture.h"

namespace satchel {
namespace {

using testing::MazeFixture;
using testing::Named;

class UnifiedMazeGeneratorTest : public MazeFixture {
protected:
    // Reads the grid the last GenerateMaze left, so call it after a success. The grid has a
    // one-cell border around the playable area, so width 50 gives columns 0 to 51 with 0 and 51 as
    // border. A failed ASSERT here leaves only this helper; the calling test carries on.
    void ExpectValidMaze() {
        const auto& grid = generator->mazeGrid;
        const int w = generator->width;
        const int h = generator->height;
        ASSERT_EQ(grid.width(), w + 2);
        ASSERT_EQ(grid.height(), h + 2);
        for (int x = 0; x <= w + 1; ++x) {
            for (int y = 0; y <= h + 1; ++y) {
                bool border = x == 0 || y == 0 || x == w + 1 || y == h + 1;
                Vec2Int p{x, y};
                // The two openings are the only border cells allowed to differ from Wall, and they
                // are checked by their own values below.
                if (border && p != generator->entrance && p != generator->exit) {
                    EXPECT_EQ(grid[p], Cell::Wall) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(grid[generator->entrance], Cell::Entrance);
        EXPECT_EQ(generator->entrance.y, 0);
        EXPECT_EQ(grid[generator->exit], Cell::Exit);
        EXPECT_EQ(generator->exit.y, h + 1);
        const auto& path = generator->solutionPath;
        // Guards front() and back(), which must not be called on an empty vector. Two cells is the
        // least a path with distinct ends can have.
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.front(), generator->entrance);
        EXPECT_EQ(path.back(), generator->exit);
        for (size_t i = 1; i < path.size(); ++i) {
            Vec2Int step = path[i] - path[i - 1];
            // A sum of 1 means one move along one axis: a diagonal gives 2, and a cell listed
            // twice gives 0.
            EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1);
            EXPECT_NE(grid[path[i]], Cell::Wall);
        }
    }
    std::string Picture() const {
        std::string picture;
        const auto& grid = generator->mazeGrid;
        // Rows run from the largest y down, so the exit side is the top line of the text and the
        // entrance side the bottom one.
        for (int y = grid.height() - 1; y >= 0; --y) {
            for (int x = 0; x < grid.width(); ++x)
                picture += "#.EX"[static_cast<int>(grid.At(x, y))];
            picture += '\n';
        }
        return picture;
    }
};

// The lattice is the cells with both coordinates odd, here 1, 3 ... 49. Finding each of them open
// shows that carving reached the whole maze and not just a route to the exit.
TEST_F(UnifiedMazeGeneratorTest, DefaultRobustMazeSucceedsFirstTimeAndOpensTheWholeLattice) {
    generator->GenerateMaze();
    EXPECT_TRUE(generator->IsMazeReady());
    EXPECT_TRUE(Log::Contains("Maze generated successfully in 1 attempt(s)"));
    ExpectValidMaze();
    for (int x = 1; x <= generator->width; x += 2)
        for (int y = 1; y <= generator->height; y += 2)
            EXPECT_EQ(generator->mazeGrid.At(x, y), Cell::Path);
    EXPECT_EQ(generator->entrance, (Vec2Int{25, 0}));
    EXPECT_EQ(generator->exit, (Vec2Int{25, 51}));
}

TEST_F(UnifiedMazeGeneratorTest, GridVariantRetriesAndCountsItsAttempts) {
    generator->generatorType = UnifiedMazeGenerator::GeneratorType::Grid;
    int successes = 0;
    int laterThanFirst = 0;
    for (int run = 0; run < 12; ++run) {
        // Without this, messages from earlier runs would stay in the capture and spoil the failure
        // count of this run.
        Log::ClearCapture();
        generator->GenerateMaze();
        int failures = Log::Count("failed - no path found");
        for (int attempt = 1; attempt <= 10; ++attempt) {
            if (Log::Contains("Maze generated successfully in " + std::to_string(attempt) +
                              " attempt(s)")) {
                // Each failed attempt logs one line, so success on attempt 3 must come with
                // exactly 2 failures.
                EXPECT_EQ(failures, attempt - 1);
                ++successes;
                laterThanFirst += attempt > 1;
                ExpectValidMaze();
                EXPECT_EQ(generator->entrance, (Vec2Int{1, 0}));
                EXPECT_EQ(generator->exit, (Vec2Int{50, 51}));
            }
        }
    }
    EXPECT_EQ(successes, 12);
    EXPECT_GT(laterThanFirst, 0);  // about half of all attempts fail at 50 × 50
}

// The size error does not end the retry loop: with three attempts allowed, both messages appear
// three times before the final error. The wall template is set so that a level built by mistake
// would show up as children.
TEST_F(UnifiedMazeGeneratorTest, TooSmallRobustMazeLogsTheSizeErrorOnEveryAttemptAndBuildsNothing) {
    generator->width = 3;
    generator->height = 4;
    generator->maxGenerationAttempts = 3;
    generator->wallTemplate = Named("Wall");
    generator->GenerateMaze();
    EXPECT_EQ(Log::Count("Maze dimensions too small for generation"), 3);
    EXPECT_EQ(Log::Count("failed - no path found"), 3);
    EXPECT_TRUE(Log::Contains("Failed to generate valid maze after 3 attempts", LogLevel::Error));
    EXPECT_FALSE(generator->IsMazeReady());
    EXPECT_EQ(generator->transform()->childCount(), 0);
}

// Together with the 3 by 4 case this pins the size limit: 4 by 4 is the smallest square that
// carves.
TEST_F(UnifiedMazeGeneratorTest, FourByFourRobustMazeCarves) {
    generator->width = 4;
    generator->height = 4;
    generator->GenerateMaze();
    EXPECT_FALSE(Log::ContainsAny("too small"));
    EXPECT_EQ(generator->mazeGrid.At(1, 1), Cell::Path);
}

// The search returns an optional path. From the entrance it must equal the stored solution, and
// from the exit it is that one cell rather than an empty path or none.
TEST_F(UnifiedMazeGeneratorTest, PathFromPositionIsNoneWhenCutOffAndSingleAtTheExit) {
    generator->width = generator->height = 9;
    generator->GenerateMaze();
    ASSERT_TRUE(generator->IsMazeReady());
    EXPECT_EQ(generator->FindPathFromPosition(generator->entrance), generator->solutionPath);
    EXPECT_EQ(generator->FindPathFromPosition(generator->exit),
              std::vector<Vec2Int>{generator->exit});
    // A wall cell surrounded by walls: the corner of the border.
    EXPECT_FALSE(generator->FindPathFromPosition({0, 0}).has_value());
    // A wall cell next to the maze still finds its way in through an open neighbour.
    EXPECT_TRUE(generator->FindPathFromPosition({0, 1}).has_value());
}

TEST_F(UnifiedMazeGeneratorTest, GridAndWorldRoundTripAndClamp) {
    generator->width = 7;
    generator->height = 5;
    // Width 7 and height 5 make a 9 by 7 grid centred on the origin, so cell (x, y) lies at (x -
    // 4, 0, y - 3). No maze is needed yet, as the conversion works from the sizes alone.
    EXPECT_EQ(generator->GridToWorldPosition({0, 0}), (Vec3{-4, 0, -3}));
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 6; ++y)
            EXPECT_EQ(generator->WorldToGridPosition(generator->GridToWorldPosition({x, y})),
                      (Vec2Int{x, y}));
    // Out-of-range positions clamp per axis to the border cells, 8 and 0 here, and the world
    // height of 5 has no effect.
    EXPECT_EQ(generator->WorldToGridPosition({1000, 5, -1000}), (Vec2Int{8, 0}));
    // Halves go to the even neighbour: x = -4 + 2.5 → 2, z = -3 + 3.5 → 4.
    EXPECT_EQ(generator->WorldToGridPosition({-1.5f, 0, 0.5f}), (Vec2Int{2, 4}));
    generator->GenerateMaze();
    EXPECT_EQ(generator->GetPlayerSpawnPosition(), generator->GridToWorldPosition({3, 1}));
}

TEST_F(UnifiedMazeGeneratorTest, FloorCollidersLieUnderEveryOpenCellAndNoWhereElse) {
    generator->width = generator->height = 9;
    generator->wallTemplate = Named("Wall");
    generator->floorTemplate = Named("Floor");
    generator->GenerateMaze();
    int open = 0;
    // The grid covers 0 to 10, so -1 and 11 probe one ring outside it, where the ray must find
    // nothing.
    for (int x = -1; x <= 11; ++x) {
        for (int y = -1; y <= 11; ++y) {
            Vec3 above = generator->GridToWorldPosition({x, y}) + Vec3{0, 1, 0};
            auto hit = Physics::Raycast(above, Vec3::down(), 5.0f);
            // Contains has to come first, because the outer ring has no cell for At to read.
            // Entrance and exit count as open.
            bool isOpen =
                generator->mazeGrid.Contains({x, y}) && generator->mazeGrid.At(x, y) != Cell::Wall;
            open += isOpen;
            ASSERT_EQ(hit.has_value(), isOpen) << x << "," << y;
            // The ray starts at y = 1, so a distance of 1.45 puts the collider's top at y = -0.45.
            if (hit) EXPECT_NEAR(hit->distance, 1.45f, 1e-5f);
        }
    }
    ASSERT_EQ(Built("FloorColliders").size(), 1u);
    Transform* floor = Built("FloorColliders")[0];
    EXPECT_TRUE(floor->isStatic());
    EXPECT_TRUE(Built("Wall")[0]->isStatic());
    EXPECT_TRUE(Built("Floor")[0]->isStatic());
    // One box per run of open cells in a column: far fewer than the cells.
    auto* runs = floor->gameObject()->GetComponent<MultiBoxCollider>();
    ASSERT_NE(runs, nullptr);
    // Doubling the box count demands more than two open cells per box on average.
    EXPECT_LT(runs->boxes().size() * 2, static_cast<size_t>(open));
}

TEST_F(UnifiedMazeGeneratorTest, EntranceAndExitKeepTheirTemplatesRotationAndScale) {
    auto turned = [](const std::string& name) {
        // The name is captured by value because the factory runs later, inside GenerateMaze, when
        // the parameter is gone.
        return Template(name, [name](Transform* parent) {
            auto* end = GameObject::Create(name, parent);
            end->transform()->SetLocalEulerAngles({0, 90, 0});
            end->transform()->SetLocalScale({2, 1, 2});
            return end;
        });
    };
    generator->width = generator->height = 7;
    generator->entranceTemplate = turned("Entrance");
    generator->exitTemplate = turned("Exit");
    generator->GenerateMaze();
    struct Case {
        const char* name;
        Vec2Int cell;
    };
    for (const Case& end : {Case{"Entrance", generator->entrance}, Case{"Exit", generator->exit}}) {
        ASSERT_EQ(Built(end.name).size(), 1u) << end.name;
        Transform* placed = Built(end.name)[0];
        EXPECT_EQ(placed->position(), generator->GridToWorldPosition(end.cell)) << end.name;
        EXPECT_NEAR(placed->eulerAngles().y, 90.0f, 1e-3f) << end.name;
        EXPECT_EQ(placed->localScale(), (Vec3{2, 1, 2})) << end.name;
    }
}

// The test sets no seed itself and relies on the random state it starts with. A change in how the
// generator draws random numbers can therefore alter the picture.
TEST_F(UnifiedMazeGeneratorTest, SeededMazeMatchesItsStoredPicture) {
    generator->width = generator->height = 15;
    generator->GenerateMaze();
    testing::ExpectMatchesGolden(Picture(), "maze/robust-15x15-seed12345.txt");
}

TEST_F(UnifiedMazeGeneratorTest, RegeneratedLevelKeepsNoObjectOfTheOldOne) {
    generator->width = generator->height = 9;
    generator->wallTemplate = Named("Wall");
    generator->floorTemplate = Named("Floor");
    generator->exitTemplate = Named("Exit");
    generator->GenerateMaze();
    // A Ref turns false once its object is destroyed, so it can be tested after the second
    // generation, where a raw pointer would dangle. No frame runs in between, so the old objects
    // must be gone when GenerateMaze returns.
    std::vector<Ref<GameObject>> old;
    for (Transform* child : generator->transform()->children())
        old.emplace_back(child->gameObject());
    ASSERT_FALSE(old.empty());
    generator->GenerateMaze();
    for (const Ref<GameObject>& object : old) EXPECT_FALSE(object);
    EXPECT_EQ(Built("Exit").size(), 1u);
}

TEST_F(UnifiedMazeGeneratorTest, LevelIsBuiltAsChildrenAndRegenerationReplacesIt) {
    generator->width = generator->height = 5;
    generator->wallTemplate = Named("Wall");
    generator->floorTemplate = Named("Floor");
    generator->entranceTemplate = Named("Entrance");
    generator->exitTemplate = Named("Exit");
    generator->pathMarkerTemplate = Template("Marker", [](Transform* parent) {
        return MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Marker", parent)->gameObject();
    });
    generator->GenerateMaze();
    int walls = 0;
    int open = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) (generator->mazeGrid.At(x, y) == Cell::Wall ? walls : open)++;
    EXPECT_EQ(static_cast<int>(Built("Wall").size()), walls);
    EXPECT_EQ(static_cast<int>(Built("Floor").size()), open);
    EXPECT_EQ(Built("Marker").size(), generator->solutionPath.size());
    ASSERT_EQ(Built("Exit").size(), 1u);
    EXPECT_EQ(Built("Exit")[0]->position(), generator->GridToWorldPosition(generator->exit));
    Transform* floor = Built("Floor")[0];
    EXPECT_FLOAT_EQ(floor->position().y, -0.5f);
    EXPECT_EQ(floor->localScale(), (Vec3{0.1f, 0.1f, 0.1f}));
    EXPECT_NEAR(Built("Marker")[0]->position().y, 0.1f, 1e-6f);
    EXPECT_EQ(Built("Marker")[0]->GetComponent<MeshRenderer>()->material().color,
              generator->pathColor);
    int before = generator->transform()->childCount();
    generator->GenerateMaze();
    // Walls and floors always add up to 49, but markers follow the path, so equal totals also need
    // a second path as long as the first.
    EXPECT_EQ(generator->transform()->childCount(), before);
}

}  // namespace
}  // namespace satchel
