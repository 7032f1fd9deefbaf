/*
 * Checks a grid that files collider ids by the cells their bounds cover and hands them out along a
 * ray or near a box. Unit blocks on whole coordinates fill one cell each, so the ids collected by
 * Walk show which cells a ray visited and in what order. Oversized bounds go to a separate list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderGrid.h"

namespace satchel {
namespace {

using Ids = std::vector<std::uint32_t>;

// The bounds of a unit block standing on whole coordinates.
Bounds Block(int x, int y, int z) {
    // Block 3 spans 2.5 to 3.5, so neighbouring blocks share a face.
    Vec3 c{float(x), float(y), float(z)};
    return {c - Vec3{0.5f, 0.5f, 0.5f}, c + Vec3{0.5f, 0.5f, 0.5f}};
}

// Fills a flat field of side × side blocks around the origin (y = 0); block (x, z) gets the
// id (x + half) * side + (z + half).
void FillField(ColliderGrid& grid, int side) {
    // Side 5 runs from -2 to 2, and side 200 from -100 to 99.
    int half = side / 2;
    for (int x = -half; x < side - half; ++x) {
        for (int z = -half; z < side - half; ++z)
            grid.Insert(static_cast<std::uint32_t>((x + half) * side + (z + half)), Block(x, 0, z));
    }
}

// Collects the ids of the visited buckets in visiting order. The callback returns true to keep the
// walk going, and the direction is normalised so that distances are in world units.
Ids Walk(const ColliderGrid& grid, Vec3 origin, Vec3 direction, float maxDistance,
         std::vector<float>* exits = nullptr) {
    Ids visited;
    grid.Traverse(origin, direction.normalized(), maxDistance,
                  [&](const ColliderGrid::Bucket& bucket, float exit) {
                      visited.insert(visited.end(), bucket.begin(), bucket.end());
                      if (exits) exits->push_back(exit);
                      return true;
                  });
    return visited;
}

// Must use the same formula as FillField; with side 5, block (1, 0) has id 3 * 5 + 2 = 17.
std::uint32_t IdOf(int x, int z, int side = 5) {
    return static_cast<std::uint32_t>((x + side / 2) * side + (z + side / 2));
}

TEST(ColliderGridTest, ARayWalksExactlyTheCellsItCrossesInOrder) {
    ColliderGrid grid;
    FillField(grid, 5);
    std::vector<float> exits;
    Ids visited = Walk(grid, {-2, 0, -2}, {2, 0, 1}, 100, &exits);
    // The ray rises one z for two x. It crosses x = -1.5 after 0.5 units of x and z = -1.5 after
    // 1, which gives the first two exits.
    EXPECT_EQ(visited, (Ids{IdOf(-2, -2), IdOf(-1, -2), IdOf(-1, -1), IdOf(0, -1), IdOf(1, -1),
                            IdOf(1, 0), IdOf(2, 0)}));
    float perUnitX = std::sqrt(5.0f) / 2;  // ray length per unit of x
    ASSERT_EQ(exits.size(), 7u);
    EXPECT_NEAR(exits[0], 0.5f * perUnitX, 1e-5f);
    EXPECT_NEAR(exits[1], 1.0f * perUnitX, 1e-5f);
    EXPECT_NEAR(exits[6], 4.5f * perUnitX, 1e-5f);

    // The first cell ends at about 0.56 and the second at about 1.12, so a length of 1 stops
    // inside the second.
    EXPECT_EQ(Walk(grid, {-2, 0, -2}, {2, 0, 1}, 1.0f), (Ids{IdOf(-2, -2), IdOf(-1, -2)}));
}

TEST(ColliderGridTest, ARayFromOutsideStartsWhereItEntersTheFilledCells) {
    ColliderGrid grid;
    FillField(grid, 5);
    // From x = -40, a length of 39 ends at x = -1, inside the second filled cell.
    EXPECT_EQ(Walk(grid, {-40, 0, 1}, {1, 0, 0}, 39.0f), (Ids{IdOf(-2, 1), IdOf(-1, 1)}));
    EXPECT_EQ(Walk(grid, {-40, 3, 1}, {1, 0, 0}, 100), Ids{});
    EXPECT_EQ(Walk(grid, {0, 30, 0}, {0, -1, 0}, 100), Ids{IdOf(0, 0)});
}

TEST(ColliderGridTest, InABigFieldARayTouchesOnlyTheCellsOnItsWay) {
    ColliderGrid grid;
    FillField(grid, 200);
    // The ray ends exactly on the border at 1.5 and does not enter the third cell.
    EXPECT_EQ(Walk(grid, {0, 0, 0}, {1, 0, 0}, 1.5f).size(), 2u);
    EXPECT_EQ(Walk(grid, {0, 0, 0}, {1, 0, 0}, 10.2f).size(), 11u);
    // A diagonal crosses one cell per unit along each axis: at most 2 × 20 + 1 cells.
    EXPECT_LE(Walk(grid, {0.1f, 0, 0.3f}, {1, 0, 1}, 20 * std::sqrt(2.0f)).size(), 41u);
}

TEST(ColliderGridTest, BlocksOnWholeCoordinatesFillOneCellEach) {
    ColliderGrid grid;
    grid.Insert(7, Block(3, 0, 3));
    int seen = 0;
    grid.ForEachNear(Block(3, 0, 3), [&](std::uint32_t) { ++seen; });
    EXPECT_EQ(seen, 1);
    // The block at 4 only touches the one at 3 along x = 3.5, and touching does not count as near.
    grid.ForEachNear(Block(4, 0, 3), [&](std::uint32_t) { ++seen; });
    EXPECT_EQ(seen, 1);
}

TEST(ColliderGridTest, MovingReFilesAndBigShapesGoToTheirOwnList) {
    ColliderGrid grid;
    auto placement = grid.Insert(1, Block(0, 0, 0));
    // Move needs the placement from the previous call and returns the new one, which Remove needs
    // later.
    placement = grid.Move(1, placement, Block(9, 0, 9));
    EXPECT_EQ(Walk(grid, {0, 0, -5}, {0, 0, 1}, 20), Ids{});
    EXPECT_EQ(Walk(grid, {9, 0, -5}, {0, 0, 1}, 20), Ids{1});

    auto floor = grid.Insert(2, {{-100, -1, -100}, {100, 0, 100}});
    EXPECT_TRUE(floor.large);
    EXPECT_EQ(grid.large(), Ids{2});
    grid.Remove(2, floor);
    grid.Remove(1, placement);
    EXPECT_EQ(grid.large(), Ids{});
    EXPECT_EQ(Walk(grid, {9, 0, -5}, {0, 0, 1}, 20), Ids{});
}

}  // namespace
}  // namespace satchel
