// A sphere seen small is drawn with fewer sides, its outline within half a pixel of the round
// one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/render/SphereDetail.h"

namespace satchel {
namespace {

// The nearest the plane of any triangle comes to the centre of the unit-diameter sphere: the
// deepest its outline can fall inside the round one.
float InnermostFace(const Mesh& mesh) {
    float innermost = 0.5f;
    const auto& index = mesh.indices();
    for (std::size_t i = 0; i < index.size(); i += 3) {
        Vec3 a = mesh.vertices()[index[i]].position;
        Vec3 b = mesh.vertices()[index[i + 1]].position;
        Vec3 c = mesh.vertices()[index[i + 2]].position;
        Vec3 normal = Vec3::Cross(b - a, c - a).normalized();
        innermost = std::min(innermost, std::abs(Vec3::Dot(normal, a)));
    }
    return innermost;
}

struct SizeCase {
    const char* name;
    float radiusPixels;
    bool coarser;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class SphereDetailTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SphereDetailTest, TheOutlineStaysWithinHalfAPixelOfTheRoundSphere) {
    const SizeCase& c = GetParam();
    const Mesh& drawn = *SphereDetail::ForRadius(c.radiusPixels);
    std::size_t full = Mesh::Primitive(PrimitiveType::Sphere)->indices().size();
    ASSERT_EQ(drawn.indices().size() < full, c.coarser);
    if (!c.coarser) return;  // the primitive itself
    float errorPixels = (0.5f - InnermostFace(drawn)) / 0.5f * c.radiusPixels;
    EXPECT_LE(errorPixels, SphereDetail::kMostErrorPixels + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SphereDetailTest,
                         ::testing::Values(SizeCase{"a dot of two pixels", 2, true},
                                           SizeCase{"an eye of four pixels", 4, true},
                                           SizeCase{"a head of fifteen pixels", 15, true},
                                           SizeCase{"a head of eighteen pixels", 18, true},
                                           SizeCase{"a body of thirty pixels", 30, false},
                                           SizeCase{"a sphere filling the screen", 500, false}));

TEST(SphereDetailSidesTest, TheSmallerTheSphereTheFewerItsTriangles) {
    std::size_t last = 0;
    for (float pixels : {60.0f, 15.0f, 8.0f, 3.0f}) {
        std::size_t triangles = SphereDetail::ForRadius(pixels)->indices().size() / 3;
        if (last != 0) EXPECT_LT(triangles, last) << pixels << " pixels";
        last = triangles;
    }
}

}  // namespace
}  // namespace satchel
