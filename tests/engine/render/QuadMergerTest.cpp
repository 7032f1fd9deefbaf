// Side-by-side faces merge into larger ones that cover exactly what they covered, textured
// alike, with no T-junction; faces apart, drawn otherwise or in another chunk stay apart.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/QuadMerger.h"

namespace satchel {
namespace {

using Seams = QuadMerger::Seams;

// A face in the plane z = 0 with its texture 0..1 across, shifted; facing −z unless its normal
// says otherwise.
struct FaceSpec {
    Vec2 centre;
    // Half the width and height, so the default is a unit square and centres one apart give faces
    // that touch.
    Vec2 half{0.5f, 0.5f};
    // Added to each corner's texture coordinate. A whole number changes nothing for a repeating
    // texture, while 0.5 breaks the pattern at the seam.
    Vec2 uvShift{};
    Vec3 normal = Vec3::back();
    // Which of the ranges the face's triangles go into; faces in different ranges must not merge.
    std::uint32_t range = 0;
};

// Three indices make a triangle, and each range is a run of the index list. Merge takes these
// three lists and changes them in place.
struct Triangles {
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<QuadMerger::Range> ranges;
};

// The faces' triangles as the cube primitive winds them, range by range.
Triangles Build(const std::vector<FaceSpec>& faces) {
    Triangles out;
    std::uint32_t last = 0;
    for (const FaceSpec& face : faces) last = std::max(last, face.range);
    // One pass over the faces for each range, so that a range's indices lie together even when the
    // faces are listed in mixed order. A number that no face uses still gets an empty range,
    // keeping ranges[r] in step with FaceSpec::range.
    for (std::uint32_t range = 0; range <= last; ++range) {
        out.ranges.push_back({static_cast<std::uint32_t>(out.indices.size()), 0});
        for (const FaceSpec& face : faces) {
            if (face.range != range) continue;
            MeshBuilder builder;
            builder.Face({face.centre.x, face.centre.y, 0}, face.normal, {face.half.x, 0, 0},
                         {0, face.half.y, 0});
            Mesh mesh = std::move(builder).Build();
            // Each face is built as a mesh of its own with indices starting at 0, so they are
            // moved up by the number of vertices already there. This must be read before the
            // face's vertices are added.
            auto base = static_cast<std::uint32_t>(out.vertices.size());
            for (Mesh::Vertex v : mesh.vertices()) {
                v.uv = v.uv + face.uvShift;
                out.vertices.push_back(v);
            }
            for (std::uint32_t i : mesh.indices()) out.indices.push_back(base + i);
        }
        out.ranges.back().count =
            static_cast<std::uint32_t>(out.indices.size()) - out.ranges.back().first;
    }
    return out;
}

// What covers a point of the plane: the texture coordinate there and the way the triangle
// faces, from the first triangle of the range that holds the point.
struct Cover {
    Vec2 uv;
    // 1 when the corners run counterclockwise with x to the right and y up, -1 when they run
    // clockwise.
    float facing;
};

// Finds the triangle by barycentric weights and blends the corners' texture coordinates with them.
// Points on an edge count as inside, and where faces overlap only the first triangle is reported.
std::optional<Cover> CoverAt(const Triangles& t, const QuadMerger::Range& range, Vec2 p) {
    for (std::uint32_t i = range.first; i < range.first + range.count; i += 3) {
        const Mesh::Vertex& a = t.vertices[t.indices[i]];
        const Mesh::Vertex& b = t.vertices[t.indices[i + 1]];
        const Mesh::Vertex& c = t.vertices[t.indices[i + 2]];
        // Twice the signed area of the triangle o, u, v in the xy plane; z plays no part.
        auto cross = [](Vec3 o, Vec3 u, Vec3 v) {
            return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
        };
        Vec3 q{p.x, p.y, 0};
        float area = cross(a.position, b.position, c.position);
        // A triangle without area covers nothing, and dividing by it would spoil the weights.
        if (area == 0.0f) continue;
        // Dividing by the signed area makes the weights positive inside for either winding. For
        // corners (0, 0), (1, 0), (0, 1) and the point (0.25, 0.25) the area is 1 and the weights
        // are 0.5, 0.25 and 0.25.
        float wa = cross(q, b.position, c.position) / area;
        float wb = cross(a.position, q, c.position) / area;
        float wc = 1.0f - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        return Cover{a.uv * wa + b.uv * wb + c.uv * wc, area > 0 ? 1.0f : -1.0f};
    }
    return std::nullopt;
}

float Fraction(float v) {
    // Floor, not truncation, so that negative coordinates wrap the same way: -0.25 gives 0.75.
    return v - std::floor(v);
}

// How strictly texture coordinates must agree depends on the seams: Free accepts any, Exact wants
// the same values, and WholeRepeats lets them differ by whole numbers, so 2.25 matches 0.25.
bool SameTexel(Vec2 a, Vec2 b, Seams seams) {
    if (seams == Seams::Free) return true;
    if (seams == Seams::Exact) return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    auto near = [](float x, float y) {
        float d = std::abs(Fraction(x) - Fraction(y));
        // Measures the distance around the wrap: 0.9998 and 0.0001 are 0.9997 apart, but only
        // 0.0003 across the seam.
        return std::min(d, 1.0f - d) < 1e-3f;
    };
    return near(a.x, b.x) && near(a.y, b.y);
}

// Every point of a fine grid over the faces (placed off any edge) is covered by the merged
// range exactly when it was before, facing the same way, with the same texel.
void ExpectSameSurface(const Triangles& before, const Triangles& after, Seams seams) {
    // Ranges are compared by position, so Merge must keep their number and order.
    for (std::size_t r = 0; r < before.ranges.size(); ++r) {
        for (int i = 0; i < 90; ++i) {
            for (int j = 0; j < 60; ++j) {
                Vec2 p{-2.0f + (i + 0.31f) * 0.0617f, -1.5f + (j + 0.43f) * 0.0617f};
                auto was = CoverAt(before, before.ranges[r], p);
                auto is = CoverAt(after, after.ranges[r], p);
                // A failure returns from this helper only; the caller goes on to its next check.
                // Past this line both points are covered or neither is.
                ASSERT_EQ(was.has_value(), is.has_value()) << "at " << p.x << ", " << p.y;
                if (!was) continue;
                EXPECT_EQ(was->facing, is->facing) << "at " << p.x << ", " << p.y;
                EXPECT_TRUE(SameTexel(was->uv, is->uv, seams)) << "at " << p.x << ", " << p.y;
            }
        }
    }
}

// No corner of any triangle lies inside another triangle's edge, where a crack could open.
void ExpectNoTJunction(const Triangles& t) {
    for (std::size_t i = 0; i + 2 < t.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            Vec3 a = t.vertices[t.indices[i + e]].position;
            Vec3 b = t.vertices[t.indices[i + (e + 1) % 3]].position;
            // Checks the whole vertex list, whatever the range, so a crack between chunks counts
            // too. A vertex that no index uses counts as well, so old corners left inside a merged
            // edge would fail the test.
            for (const Mesh::Vertex& v : t.vertices) {
                Vec3 ab = b - a;
                Vec3 av = v.position - a;
                // Where the corner falls along the edge, 0 at a and 1 at b. Corners at the ends
                // are shared and allowed; one between them must keep a distance from the edge. On
                // an edge from (-0.5, 0.5) to (1.5, 0.5), the corner (0.5, 0.5) gives along 0.5
                // and off 0, which fails.
                float along = Vec3::Dot(av, ab) / Vec3::Dot(ab, ab);
                if (along <= 1e-4f || along >= 1 - 1e-4f) continue;
                float off = (av - ab * along).magnitude();
                EXPECT_GT(off, 1e-4f) << "a corner at " << v.position.x << ", " << v.position.y;
            }
        }
    }
}

struct MergeCase {
    const char* name;
    std::vector<FaceSpec> faces;
    Seams seams;
    // Expected over all ranges together after merging.
    std::size_t triangles;
};

// Shown in failure messages only. The instantiation passes no naming function, so the tests are
// numbered and these names may hold spaces and commas.
void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.name;
}

class QuadMergerTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(QuadMergerTest, MergedFacesCoverWhatTheFacesCoveredAndNoMore) {
    const MergeCase& c = GetParam();
    Triangles before = Build(c.faces);
    // Merge overwrites its arguments, so it works on a copy and the original stays for the
    // comparison.
    Triangles after = before;
    QuadMerger::Merge(after.vertices, after.indices, after.ranges, c.seams);
    EXPECT_EQ(after.indices.size() / 3, c.triangles);
    ExpectSameSurface(before, after, c.seams);
    ExpectNoTJunction(after);
}

// Of unit length (0.36 + 0.64 = 1) and still on the -z side, so it differs from the default normal
// in direction but not in the side it faces.
const Vec3 kTilted{0, 0.6f, -0.8f};

// A plain rectangle counts two triangles; each split adds more. The face standing on a row of two
// puts its corner (0.5, 0.5) inside the row's top edge, so the row has five outline points and
// takes three triangles, with two for the other face: 5. In the last case the row is split at x =
// 0.5 and 1.5 above and at 0.5 below. The faces in the other chunks take two each, which leaves
// seven of the 11 for the row.
INSTANTIATE_TEST_SUITE_P(
    Faces, QuadMergerTest,
    ::testing::Values(
        MergeCase{"three in a row", {{{0, 0}}, {{1, 0}}, {{2, 0}}}, Seams::WholeRepeats, 2},
        MergeCase{
            "a square of four", {{{0, 0}}, {{1, 0}}, {{0, 1}}, {{1, 1}}}, Seams::WholeRepeats, 2},
        MergeCase{"a face missing between two", {{{0, 0}}, {{2, 0}}}, Seams::WholeRepeats, 4},
        MergeCase{"a texture shifted by half a repeat",
                  {{{0, 0}}, {{1, 0}, {0.5f, 0.5f}, {0.5f, 0}}},
                  Seams::WholeRepeats,
                  4},
        MergeCase{"a clamped texture starting afresh", {{{0, 0}}, {{1, 0}}}, Seams::Exact, 4},
        MergeCase{"a clamped texture going on",
                  {{{0, 0}}, {{1, 0}, {0.5f, 0.5f}, {1, 0}}},
                  Seams::Exact,
                  2},
        MergeCase{"no texture, any coordinates",
                  {{{0, 0}}, {{1, 0}, {0.5f, 0.5f}, {0.25f, 0}}},
                  Seams::Free,
                  2},
        MergeCase{"another normal",
                  {{{0, 0}}, {{1, 0}, {0.5f, 0.5f}, {}, kTilted}},
                  Seams::WholeRepeats,
                  4},
        MergeCase{"facing the other way",
                  {{{0, 0}}, {{1, 0}, {0.5f, 0.5f}, {}, Vec3::forward()}},
                  Seams::WholeRepeats,
                  4},
        MergeCase{"in another chunk",
                  {{{0, 0}}, {{1, 0}, {0.5f, 0.5f}, {}, Vec3::back(), 1}},
                  Seams::WholeRepeats,
                  4},
        MergeCase{
            "overlapping caps", {{{0, 0}, {0.51f, 0.5f}}, {{1, 0}, {0.51f, 0.5f}}}, Seams::Free, 2},
        MergeCase{"a face standing on a row of two: the row's edge is split",
                  {{{0, 0}}, {{1, 0}}, {{1, 1}}},
                  Seams::WholeRepeats,
                  5},
        MergeCase{"a row between faces in other chunks, split on both sides",
                  {{{0, 0}},
                   {{1, 0}},
                   {{2, 0}},
                   {{1, 1}, {0.5f, 0.5f}, {}, Vec3::back(), 1},
                   {{0, -1}, {0.5f, 0.5f}, {}, Vec3::back(), 2}},
                  Seams::WholeRepeats,
                  11}));

TEST(QuadMergerLooseTest, ATriangleThatIsNoHalfOfARectangleIsKeptAsItIs) {
    Triangles t = Build({{{0, 0}}, {{1, 0}}});
    auto base = static_cast<std::uint32_t>(t.vertices.size());
    t.vertices.push_back({{3, 0, 0}, Vec3::back(), {0, 0}});
    t.vertices.push_back({{4, 1, 0}, Vec3::back(), {1, 1}});
    t.vertices.push_back({{4, 0, 0}, Vec3::back(), {1, 0}});
    t.indices.insert(t.indices.end(), {base, base + 1, base + 2});
    // The new indices sit at the end of the list, so the only range must grow to take them in.
    t.ranges[0].count += 3;
    QuadMerger::Merge(t.vertices, t.indices, t.ranges, Seams::WholeRepeats);
    // The two faces become one rectangle of six indices and the loose triangle keeps its three.
    // The size must hold before indices 6 to 8 are read.
    ASSERT_EQ(t.indices.size(), 9u);
    // Compares positions rather than index values, since merging may renumber the vertices; the
    // corner order must stay, as it decides which way the triangle faces.
    EXPECT_EQ(t.vertices[t.indices[6]].position, (Vec3{3, 0, 0}));
    EXPECT_EQ(t.vertices[t.indices[7]].position, (Vec3{4, 1, 0}));
    EXPECT_EQ(t.vertices[t.indices[8]].position, (Vec3{4, 0, 0}));
}

}  // namespace
}  // namespace satchel
