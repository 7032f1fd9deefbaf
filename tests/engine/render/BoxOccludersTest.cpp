// Faces pressed against another solid block are found, and no face that can be seen is.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/BoxOccluders.h"

namespace satchel {
namespace {

// A square face of the unit box at the origin, as the cube primitive winds it (counter-
// clockwise from outside), on the side facing +x.
struct Face {
    Vec3 a, b, c;
};
constexpr Face kPlusX{{0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}};

struct OccluderCase {
    const char* name;
    Bounds box;
    int layer;
    bool hides;
};

void PrintTo(const OccluderCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxOccludersTest : public ::testing::TestWithParam<OccluderCase> {};

TEST_P(BoxOccludersTest, AFaceIsHiddenOnlyByABoxWhoseInsideLiesInFrontOfAllOfIt) {
    const OccluderCase& c = GetParam();
    BoxOccluders boxes;
    boxes.Add({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, 0);  // the face's own block
    boxes.Add(c.box, c.layer);
    EXPECT_EQ(boxes.Hides(kPlusX.a, kPlusX.b, kPlusX.c, 0), c.hides);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, BoxOccludersTest,
    ::testing::Values(
        OccluderCase{"the next block along x", {{0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}}, 0, true},
        OccluderCase{"a larger block overlapping it", {{0.2f, -1, -1}, {3, 1, 1}}, 0, true},
        OccluderCase{"the next block on another layer",
                     {{0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}},
                     1,
                     false},
        OccluderCase{
            "a block covering half the face", {{0.5f, -0.5f, 0}, {1.5f, 0.5f, 1}}, 0, false},
        OccluderCase{
            "a block a little apart", {{0.51f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}}, 0, false},
        OccluderCase{
            "a block behind the face, inside its own", {{-0.4f, -1, -1}, {0.5f, 1, 1}}, 0, false},
        OccluderCase{"nothing but itself", {{10, 10, 10}, {11, 11, 11}}, 0, false}));

TEST(BoxOccludersTest, AFaceNotLyingOnAnAxisPlaneIsNeverHidden) {
    BoxOccluders boxes;
    boxes.Add({{-2, -2, -2}, {2, 2, 2}}, 0);
    EXPECT_FALSE(boxes.Hides({0.5f, -0.5f, -0.5f}, {0.6f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0));
}

}  // namespace
}  // namespace satchel
