/*
 * Checks what the maze generator places in a finished maze: items, chests and monsters, with their
 * number, cells and facing. Each test sets densities, weights and templates on the fixture's
 * generator, calls GenerateMaze once they are all set, and finds the results by name among the
 * generator's children. World positions are mapped back to cells and compared with the maze grid
 * or the solution path. The last test compares a whole seeded level with a stored listing, so it
 * also notices changes in the order of placement.
 */
#include <sstream>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "tests/src/maze/MazeFixture.h"

namespace satchel {
namespace {

using testing::MazeFixture;
using testing::Monster;
using testing::Named;

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class MazePopulationTest : public MazeFixture {};

TEST_F(MazePopulationTest, ItemsLandOnEveryCorridorCellButNeverOnEntranceOrExit) {
    generator->width = generator->height = 9;
    // At full density each eligible cell gets an item, so the number of items can be compared
    // exactly with the number of corridor cells.
    generator->itemDensity = 1.0f;
    generator->itemSettings = {{Named("Item"), 1.0f}};
    generator->GenerateMaze();
    int corridor = 0;
    // The maze cells run from 1 to 9. The entrance and the exit have cell types of their own, so
    // counting Path leaves them out.
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) corridor += generator->mazeGrid.At(x, y) == Cell::Path;
    auto items = Built("Item");
    EXPECT_EQ(static_cast<int>(items.size()), corridor);
    for (Transform* item : items) {
        Vec2Int cell = generator->WorldToGridPosition(item->position());
        EXPECT_EQ(generator->mazeGrid[cell], Cell::Path);
    }
}

TEST_F(MazePopulationTest, ZeroWeightItemsAreNotPlaced) {
    // Full density rules out a lack of chances as the reason for an empty result: only the weight
    // of 0 can keep the items away.
    generator->itemDensity = 1.0f;
    generator->itemSettings = {{Named("Item"), 0.0f}};
    generator->GenerateMaze();
    EXPECT_TRUE(Built("Item").empty());
}

TEST_F(MazePopulationTest, ChestsOnlyInDeadEndsFacingTheOpenSide) {
    generator->width = generator->height = 15;
    generator->chestSpawnProbability = 1.0f;
    generator->chestSettings = {{Named("Chest"), 5.0f}};
    generator->GenerateMaze();
    // Counts dead ends on Path cells only, since an entrance or exit can have a single open side
    // too but is no place for a chest.
    int deadEnds = 0;
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y)
            deadEnds += generator->mazeGrid.At(x, y) == Cell::Path && generator->IsDeadEnd({x, y});
    auto chests = Built("Chest");
    // Without a dead end the count below would match at 0 and the loop would check nothing, so the
    // test stops here.
    ASSERT_GT(deadEnds, 0);
    EXPECT_EQ(static_cast<int>(chests.size()), deadEnds);
    for (Transform* chest : chests) {
        Vec2Int cell = generator->WorldToGridPosition(chest->position());
        EXPECT_TRUE(generator->IsDeadEnd(cell));
        // Grid x is world x and grid y is world z. Rounding turns the forward vector into a unit
        // step such as (0, 1) that can be added to a cell.
        Vec3 f = chest->forward();
        Vec2Int facing{Mathf::RoundToInt(f.x), Mathf::RoundToInt(f.z)};
        EXPECT_EQ(facing, generator->GetDeadOpenDirection(cell));
        // Compared with Wall rather than Path, because the open side may also lead to the entrance
        // or an exit.
        EXPECT_NE(generator->mazeGrid[cell + facing], Cell::Wall);
    }
}

TEST_F(MazePopulationTest, MonsterCountRules) {
    struct Case {
        int width, height;
        float density;
        int maxMonsters;
        int want;
    };
    const Case cases[] = {
        {9, 9, 0.0f, 5, 1},                      // below one is raised to one
        {9, 9, 0.0f, 0, 1},                      // ...before the upper bound is looked at
        {9, 9, 0.5f, 0, 0},                      // a positive count is clamped to zero
        {9, 9, 0.5f, 3, 3}, {5, 1, 5.0f, 5, 1},  // a three-cell path has one candidate
    };
    for (const auto& c : cases) {
        // Run again for each case, so every one starts from a fresh world with the same seed and
        // no monsters of the case before.
        SetUp();
        generator->width = c.width;
        generator->height = c.height;
        generator->monsterSpawnDensity = c.density;
        generator->maxMonsters = c.maxMonsters;
        generator->monsterSettings = {{Monster(), 1.0f}};
        generator->GenerateMaze();
        World::Get().Step(0.02f);
        ASSERT_EQ(static_cast<int>(Built("Monster").size()), c.want) << c.width << "x" << c.height;
        EXPECT_EQ(static_cast<int>(generator->activeMonsters.size()), c.want);
        const auto& path = generator->solutionPath;
        for (auto& inhabitant : generator->activeMonsters) {
            auto* monster = dynamic_cast<MonsterController*>(inhabitant.get());
            ASSERT_NE(monster, nullptr);
            // Introduced to the maze, the monster stands on its cell at the avatar's height.
            Vec2Int cell = generator->WorldToGridPosition(monster->transform()->position());
            // Searches the path without its first and last cell, the entrance and the exit. The
            // searched range ends at path.end() - 1, so that iterator, not path.end(), means not
            // found.
            EXPECT_NE(std::find(path.begin() + 1, path.end() - 1, cell), path.end() - 1);
            EXPECT_FLOAT_EQ(monster->transform()->position().y, 0.0f);
            EXPECT_EQ(monster->mazeGenerator.get(), generator);
        }
    }
}

TEST_F(MazePopulationTest, MonsterTemplateWithoutAControllerIsReportedAndRemoved) {
    generator->width = generator->height = 9;
    generator->monsterSettings = {{Named("Statue"), 1.0f}};
    generator->chestSpawnProbability = 1.0f;
    generator->chestSettings = {{Named("Chest"), 1.0f}};
    generator->GenerateMaze();
    EXPECT_TRUE(Log::Contains("Statue", LogLevel::Error));
    EXPECT_TRUE(Built("Statue").empty());
    // One bad monster template must not cost the level its other contents: the chests are there
    // and the solution path can still be read.
    EXPECT_FALSE(Built("Chest").empty());
    EXPECT_EQ(generator->GetSolutionPath(), generator->solutionPath);
}

// Every placed object in the order it was placed (the level's blocks left out): name, cell,
// facing and height.
std::string PopulationListing(const UnifiedMazeGenerator& generator) {
    // The children are listed in their stored order, which is what makes the order of placement
    // part of the comparison. Facing is rounded to whole steps, so tiny float differences do not
    // reach the text.
    std::ostringstream listing;
    for (Transform* child : generator.transform()->children()) {
        const std::string& name = child->gameObject()->name;
        // Blocks are recognised by name alone, so a test that uses this listing has to name its
        // wall and floor templates exactly like this.
        if (name == "Wall" || name == "Floor" || name == "FloorColliders") continue;
        Vec2Int cell = generator.WorldToGridPosition(child->position());
        Vec3 f = child->forward();
        listing << name << ' ' << cell.x << ',' << cell.y << " facing " << Mathf::RoundToInt(f.x)
                << ',' << Mathf::RoundToInt(f.z) << " y " << child->position().y << '\n';
    }
    return listing.str();
}

TEST_F(MazePopulationTest, SeededPopulatedLevelMatchesItsStoredListing) {
    // The seed is the fixture's 12345. The sizes, densities and weights below belong to the stored
    // listing as much as the seed does: changing one calls for a new listing.
    generator->width = generator->height = 15;
    generator->wallTemplate = Named("Wall");
    generator->floorTemplate = Named("Floor");
    generator->itemDensity = 0.2f;
    // Two templates of each kind make the weighted choice visible, since the listing shows which
    // name was drawn for each cell.
    generator->itemSettings = {{Named("Crate"), 3.0f}, {Named("Barrel"), 1.0f}};
    generator->chestSpawnProbability = 0.7f;
    generator->chestSettings = {{Named("Chest"), 2.0f}, {Named("Strongbox"), 1.0f}};
    generator->monsterSpawnDensity = 0.1f;
    generator->maxMonsters = 4;
    generator->monsterSettings = {{Monster("Ghoul"), 1.0f}, {Monster("Bat"), 1.0f}};
    generator->GenerateMaze();
    testing::ExpectMatchesGolden(PopulationListing(*generator),
                                 "maze/populated-15x15-seed12345.txt");
}

}  // namespace
}  // namespace satchel
