/*
 * Checks the overlap test, bounds and ray test of a box with any orientation. Overlap cases are
 * run in both directions and sit close to the limit on either side. For boxes turned by quarter
 * turns, the general ray test is compared with the simpler one for aligned boxes on many random
 * rays.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "engine/physics/OrientedBox.h"

namespace satchel {
namespace {

struct OverlapCase {
    const char* name;
    Vec3 otherCenter;
    Vec3 otherEuler;
    Vec3 myEuler;
    bool overlaps;
};

// Names the case in test output.
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoxOverlap, SeparatingAxes) {
    const OverlapCase& c = GetParam();
    Vec3 half{0.5f, 0.5f, 0.5f};
    OrientedBox mine = OrientedBox::Posed({0, 0, 0}, Quat::Euler(c.myEuler), half);
    OrientedBox other = OrientedBox::Posed(c.otherCenter, Quat::Euler(c.otherEuler), half);
    // Swapping the two boxes must not change the answer.
    EXPECT_EQ(mine.Overlaps(other), c.overlaps);
    EXPECT_EQ(other.Overlaps(mine), c.overlaps);
}

// Faces that only touch do not overlap. At (1, 0, 1) the centres are 1.414 apart along the
// diagonal, where the boxes reach 0.707 and 0.5, together 1.207, so they are apart; at 0.8 the
// distance is 1.131 and they overlap. The crossed edges each reach 0.707 along x, together 1.414,
// which lies between the distances 1.6 and 1.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOverlap,
    ::testing::Values(OverlapCase{"Overlapping", {0.9f, 0, 0}, {}, {}, true},
                      OverlapCase{"FacesTouching", {1, 0, 0}, {}, {}, false},
                      OverlapCase{"Apart", {0, 1.5f, 0}, {}, {}, false},
                      OverlapCase{"SameSpot", {0, 0, 0}, {0, 45, 0}, {}, true},
                      // The bounding boxes overlap, the turned face keeps them apart.
                      OverlapCase{"TurnedFaceSeparates", {1, 0, 1}, {0, 45, 0}, {}, false},
                      OverlapCase{"TurnedFaceOverlaps", {0.8f, 0, 0.8f}, {0, 45, 0}, {}, true},
                      // Only the axis across two crossed edges tells these apart.
                      OverlapCase{"CrossedEdgesApart", {1.6f, 0, 0}, {0, 45, 0}, {0, 0, 45}, false},
                      OverlapCase{"CrossedEdgesMeet", {1.3f, 0, 0}, {0, 45, 0}, {0, 0, 45}, true}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(OrientedBoxTest, BoundsOfATurnedBox) {
    OrientedBox box = OrientedBox::Posed({1, 2, 3}, Quat::Euler(0, 45, 0), {1, 0.5f, 1});
    Bounds bounds = box.bounds();
    // At 45 degrees the half sizes of 1 along x and z add up to 2 * 0.7071 on each of these axes.
    // The yaw leaves the height of 0.5 alone.
    float reach = 1.41421356f;
    EXPECT_NEAR(bounds.min.x, 1 - reach, 1e-5f);
    EXPECT_NEAR(bounds.max.z, 3 + reach, 1e-5f);
    EXPECT_NEAR(bounds.min.y, 1.5f, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 2.5f, 1e-5f);
}

TEST(OrientedBoxTest, QuarterTurnedBoxesAreAlignedAndRayTestAlikeAsTheirBounds) {
    struct Case {
        Vec3 eulerAngles;
        bool aligned;
    };
    const Case cases[] = {{{0, 0, 0}, true},
                          {{0, 90, 0}, true},
                          {{90, 0, 180}, true},
                          {{0, 30, 0}, false},
                          {{45, 0, 45}, false}};
    // The fixed seed repeats the same rays on each run, so a reported ray number can be found
    // again.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-3.0f, 3.0f);
    for (const Case& c : cases) {
        // Three different half sizes make a mix-up of axes after a quarter turn show in the
        // results.
        OrientedBox box =
            OrientedBox::Posed({0.5f, 0, -1}, Quat::Euler(c.eulerAngles), {0.48f, 1, 0.3f});
        ASSERT_EQ(box.isAxisAligned(), c.aligned) << c.eulerAngles.y;
        // The bounds of a box at another angle are larger than the box, so the two ray tests would
        // rightly disagree.
        if (!c.aligned) continue;
        int hits = 0;
        for (int ray = 0; ray < 500; ++ray) {
            Vec3 origin{spread(random), spread(random), spread(random)};
            // Aims at a second random point in the same region, which makes hits more likely than
            // a random direction would.
            Vec3 direction =
                (Vec3{spread(random), spread(random), spread(random)} - origin).normalized();
            auto turned = box.Raycast(origin, direction, 10.0f);
            auto aligned = OrientedBox::RaycastAligned(box.bounds(), origin, direction, 10.0f);
            ASSERT_EQ(turned.has_value(), aligned.has_value()) << "ray " << ray;
            if (!turned) continue;
            ++hits;
            EXPECT_NEAR(turned->distance, aligned->distance, 1e-5f);
            EXPECT_NEAR((turned->normal - aligned->normal).magnitude(), 0.0f, 1e-5f);
        }
        // Guards against a comparison that passes because nearly all rays missed.
        EXPECT_GT(hits, 20);
    }
}

}  // namespace
}  // namespace satchel
