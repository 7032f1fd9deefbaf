/*
 * Checks where draws from the seeded random source may land and that one seed gives the same
 * stream again; the generator is shared static state, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace satchel {
namespace {

TEST(RandomTest, DrawsStayInTheirRangesAndReachTheirBounds) {
    Random::InitState(7);
    bool sawLow = false;
    bool sawHighMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        // The int upper bound is exclusive, so 5 is the highest draw of Range(3, 6).
        sawHighMinusOne |= v == 5;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHighMinusOne);
    // An empty int range gives its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(RandomTest, SameSeedSameStream) {
    Random::InitState(99);
    int a[5];
    for (int& v : a) v = Random::Range(0, 1000000);
    Random::InitState(99);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000000), v);
}

}  // namespace
}  // namespace satchel
