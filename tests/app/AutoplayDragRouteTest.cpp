/*
 * Checks that a drag route bends round the rectangles it can avoid, stays straight when none is in
 * the way, and can be walked by a share of its length. A table of cases goes through one
 * parameterised test, which samples the returned legs against each area. Two further tests settle
 * which side a detour takes and where a given share of the way lies.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/AutoplayDragRoute.h"

namespace satchel {
namespace {

// A drag from the safe box on the right to the backpack on the left, the zones between.
constexpr Vec2 kFrom{1000.0f, 740.0f};
constexpr Vec2 kTo{310.0f, 520.0f};
// The straight drag is at y ≈ 710 when it meets this zone's right edge at x = 907, within
// 657..777, so it has to bend.
constexpr Rect kRotateZone{646.0f, 657.0f, 261.0f, 120.0f};
constexpr Rect kSellZone{646.0f, 523.0f, 261.0f, 120.0f};
// Its top is at 320 and the drag stays at 520 or higher, so the straight line misses it.
constexpr Rect kFarZone{646.0f, 200.0f, 261.0f, 120.0f};

struct RouteCase {
    const char* name;
    Vec2 from;
    Vec2 to;
    std::vector<Rect> areas;
    // Whether the route should be just its two ends, with no corner between.
    bool straight;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

bool Touches(const std::vector<Vec2>& way, const Rect& area) {
    for (size_t leg = 1; leg < way.size(); ++leg) {
        // Both ends of the leg are sampled. The straight drag is about 724 long, so its samples
        // lie less than 2 units apart, against zones 120 high.
        for (int step = 0; step <= 400; ++step) {
            if (area.Contains(Vec2::Lerp(way[leg - 1], way[leg], step / 400.0f))) return true;
        }
    }
    return false;
}

class AutoplayDragRouteTest : public testing::TestWithParam<RouteCase> {};

TEST_P(AutoplayDragRouteTest, KeepsClearOfEveryAreaItCanAvoid) {
    const RouteCase& c = GetParam();
    std::vector<Vec2> way = AutoplayDragRoute::Around(c.from, c.to, c.areas);
    ASSERT_GE(way.size(), 2u);
    EXPECT_EQ(way.front(), c.from);
    EXPECT_EQ(way.back(), c.to);
    EXPECT_EQ(way.size() == 2, c.straight);
    for (const Rect& area : c.areas) {
        // An area that holds an end of the drag cannot be avoided, as when dropping onto a zone,
        // so it is not checked.
        if (!area.Contains(c.from) && !area.Contains(c.to)) {
            EXPECT_FALSE(Touches(way, area));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayDragRouteTest,
    testing::Values(RouteCase{"nothing_in_the_way", kFrom, kTo, {}, true},
                    RouteCase{"zone_off_the_line", kFrom, kTo, {kFarZone}, true},
                    RouteCase{"zone_across_the_line", kFrom, kTo, {kRotateZone}, false},
                    RouteCase{"both_zones_stacked", kFrom, kTo, {kRotateZone, kSellZone}, false},
                    RouteCase{
                        "drop_onto_the_zone", kFrom, kRotateZone.center(), {kRotateZone}, true},
                    RouteCase{"two_zones_in_a_row",
                              {0.0f, 0.0f},
                              {600.0f, 0.0f},
                              {{100.0f, -50.0f, 100.0f, 100.0f}, {350.0f, -50.0f, 100.0f, 100.0f}},
                              false}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(AutoplayDragRouteSide, GoesRoundTheNearerSide) {
    // The zone reaches 80 below the line and 20 above it: the way over it is the short one.
    std::vector<Vec2> way =
        AutoplayDragRoute::Around({0.0f, 0.0f}, {400.0f, 0.0f}, {{150.0f, -80.0f, 100.0f, 100.0f}});
    // Two ends and two corners; the corners are read next, so a shorter route must stop the test
    // here.
    ASSERT_EQ(way.size(), 4u);
    EXPECT_FLOAT_EQ(way[1].y, 20.0f + AutoplayDragRoute::kClearance);
    EXPECT_FLOAT_EQ(way[2].y, 20.0f + AutoplayDragRoute::kClearance);
}

TEST(AutoplayDragRouteAt, WalksTheWayByLength) {
    const std::vector<Vec2> way{{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 300.0f}};
    // The way is 100 + 300 = 400 long, so half of it is the whole first leg and 100 up the second:
    // (100, 100).
    for (auto [share, x, y] : {std::tuple{0.0f, 0.0f, 0.0f}, std::tuple{0.5f, 100.0f, 100.0f},
                               std::tuple{1.0f, 100.0f, 300.0f}}) {
        const Vec2 at = AutoplayDragRoute::At(way, share);
        EXPECT_NEAR(at.x, x, 1e-3f) << share;
        EXPECT_NEAR(at.y, y, 1e-3f) << share;
    }
}

}  // namespace
}  // namespace satchel
