#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Mat4.h"
#include "engine/render/OcclusionBuffer.h"

namespace satchel {
namespace {

// The eye at the origin looking along +z.
class OcclusionBufferTest : public ::testing::Test {
protected:
    static constexpr float kNear = 0.3f;

    void SetUp() override {
        occlusion.Begin(Mat4::Perspective(60.0f, 16.0f / 9.0f, kNear, 100.0f), 16.0f / 9.0f, kNear);
    }
    // A wall facing the eye at this depth, spanning these x and y.
    void AddWall(float z, float left, float right, float bottom, float top) {
        Vec3 corners[] = {{left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}};
        occlusion.AddOccluder(corners);
    }
    static Bounds Box(Vec3 centre, float size) {
        Vec3 half{size * 0.5f, size * 0.5f, size * 0.5f};
        return {centre - half, centre + half};
    }

    OcclusionBuffer occlusion;
};

struct BoxCase {
    const char* name;
    Vec3 centre;
    float size;
    bool hidden;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class BehindAWall : public OcclusionBufferTest, public ::testing::WithParamInterface<BoxCase> {};

// Two walls at depth 5 with a slit between them.
TEST_P(BehindAWall, OnlyWhatNoLineOfSightReachesIsHidden) {
    AddWall(5.0f, -2.0f, -0.05f, -1.0f, 1.0f);
    AddWall(5.0f, 0.05f, 2.0f, -1.0f, 1.0f);
    EXPECT_EQ(occlusion.Hidden(Box(GetParam().centre, GetParam().size)), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BehindAWall,
    ::testing::Values(BoxCase{"wholly behind the left wall", {-0.8f, 0, 8}, 0.5f, true},
                      BoxCase{"far behind the right wall", {3.0f, 0.2f, 30}, 1.0f, true},
                      BoxCase{"seen through the slit", {0, 0, 8}, 0.2f, false},
                      BoxCase{"past the wall's outer edge", {3.2f, 0, 8}, 0.5f, false},
                      BoxCase{"above the wall", {-0.8f, 1.8f, 8}, 0.5f, false},
                      BoxCase{"in front of the wall", {-0.8f, 0, 3}, 0.5f, false},
                      BoxCase{"through the wall", {-0.8f, 0, 5}, 0.5f, false},
                      BoxCase{"reaching behind the eye", {-0.1f, 0, 0}, 1.0f, false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) c = (c == ' ' || c == '\'') ? '_' : c;
        return name;
    });

// A slope starting behind the eye, like the side of a corridor seen from inside it: only its
// part in front of the near plane occludes, and it still does.
TEST_F(OcclusionBufferTest, ATriangleReachingBehindTheEyeOccludesWithItsPartInFront) {
    // The plane z = 5 - 0.3 (y + 10), from y = -10 at depth 5 to y = 10 behind the eye.
    Vec3 slope[] = {{-10, -10, 5}, {10, -10, 5}, {0, 10, -1}};
    occlusion.AddOccluder(slope);
    EXPECT_TRUE(occlusion.Hidden(Box({0, -2, 8}, 0.5f)));
    EXPECT_FALSE(occlusion.Hidden(Box({0, -2, 1.5f}, 0.5f)));
}

TEST_F(OcclusionBufferTest, NothingIsHiddenOnceStopped) {
    AddWall(5.0f, -2.0f, 2.0f, -1.0f, 1.0f);
    ASSERT_TRUE(occlusion.Hidden(Box({0, 0, 8}, 0.5f)));
    occlusion.Stop();
    EXPECT_FALSE(occlusion.Hidden(Box({0, 0, 8}, 0.5f)));
}

}  // namespace
}  // namespace satchel
