#pragma once
// Side-by-side rectangles of one look merged into larger ones: the same surface in fewer
// triangles.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"

namespace satchel {

/// Rewrites a triangle list of one look with fewer triangles for the same picture. Two
/// triangles that make an axis-aligned rectangle, flat (one normal) and with a texture mapping
/// that is affine over it, are a rectangle; rectangles of the same group that lie in one plane,
/// face the same way and touch or overlap along a whole edge are merged when the texture goes
/// on across the seam (the same slope, shifted by whole repeats, which a repeating texture
/// draws alike). An edge is split where the corner of another rectangle of that plane, in any
/// group, lies on it, so no crack opens at a T-junction. Other triangles are kept as they are.
class QuadMerger {
public:
    /// A run of the list's indices whose rectangles merge among themselves only (a chunk that
    /// is culled as a whole).
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// How the look's texture coordinates must go on across a seam for two faces to merge.
    enum class Seams {
        Free,          // no texture: any coordinates draw alike
        WholeRepeats,  // a repeating texture: shifted by whole repeats
        Exact,         // a clamped texture: the same mapping
    };

    /// Merges the triangles of each range; afterwards each range tells where its triangles are.
    static void Merge(std::vector<Mesh::Vertex>& vertices, std::vector<std::uint32_t>& indices,
                      std::vector<Range>& ranges, Seams seams);

private:
    // A rectangle in the plane where coordinate `axis` is `level`, spanning lo..hi along the
    // two other axes (s and t, in the order axis + 1, axis + 2), facing `sign` along the axis.
    // The texture coordinate is `uv` at (lo.s, lo.t) and moves by `uvPerS` and `uvPerT`.
    struct Rect {
        int axis = 0;
        float sign = 1.0f;
        float level = 0.0f;
        float lo[2] = {};
        float hi[2] = {};
        Vec3 normal;
        Vec2 uv;
        Vec2 uvPerS;
        Vec2 uvPerT;
        std::uint32_t group = 0;
        int plane = 0;
    };
    // A triangle that is not part of a rectangle, by its indices into the old list.
    struct Loose {
        std::uint32_t corners[3];
        std::uint32_t group;
    };
    // The corners of one plane's rectangles, each under the edge it ends: sorted by the edge's
    // level, then along it. Bottom and top edges (t fixed) hold (t, s), left and right (s, t).
    struct PlaneCorners {
        std::array<std::vector<std::pair<float, float>>, 4> onEdge;  // bottom, right, top, left
    };

    QuadMerger(const std::vector<Mesh::Vertex>& vertices, Seams seams)
        : vertices_(vertices), seams_(seams) {}

    void Collect(const std::vector<std::uint32_t>& indices, const std::vector<Range>& ranges);
    bool AddRect(const std::uint32_t* first, const std::uint32_t* second, std::uint32_t group);
    void SnapToPlanes();
    void MergeAll();
    std::vector<Rect> MergeAlong(std::vector<Rect> rects, int along) const;
    bool Continues(const Rect& rect, const Rect& next, int along) const;
    bool TextureGoesOn(const Rect& rect, const Rect& next) const;
    void IndexCorners();
    std::size_t AddEdgePoints(const Rect& rect, int edge, std::vector<Vec2>& outline) const;
    void WriteRect(const Rect& rect, std::vector<Mesh::Vertex>& vertices,
                   std::vector<std::uint32_t>& indices);
    void WriteLoose(const Loose& triangle, std::vector<Mesh::Vertex>& vertices,
                    std::vector<std::uint32_t>& indices);

    const std::vector<Mesh::Vertex>& vertices_;
    Seams seams_;
    std::vector<Rect> rects_;
    std::vector<Loose> loose_;
    std::vector<PlaneCorners> corners_;
    std::vector<Vec2> outline_;  // the outline of the rectangle being written
    // Where an old vertex went in the new list, for the group being written.
    std::vector<std::uint32_t> moved_;
    std::vector<std::uint32_t> movedFor_;
};

}  // namespace satchel
