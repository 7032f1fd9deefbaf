#include "engine/render/QuadMerger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <tuple>

namespace satchel {

namespace {

// Coordinates of blocks laid side by side meet within float rounding, far below a pixel; a
// texture coordinate this close to a whole shift samples the same texel.
constexpr float kTolerance = 1e-4f;

bool Near(float a, float b) {
    return std::abs(a - b) <= kTolerance;
}

bool Near(Vec2 a, Vec2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

bool Near(Vec3 a, Vec3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

bool WholeShift(float shift) {
    return Near(shift, std::round(shift));
}

// Which way a triangle in an axis plane faces along that axis: counter-clockwise from the
// front in our left-handed space, this cross product points out of it.
float Facing(Vec3 a, Vec3 b, Vec3 c, int axis) {
    float out = Vec3::Cross(c - a, b - a)[axis];
    return out > 0.0f ? 1.0f : (out < 0.0f ? -1.0f : 0.0f);
}

// The axis on which all six corners share their coordinate, or -1.
int FlatAxis(const std::array<const Mesh::Vertex*, 6>& corners) {
    for (int axis = 0; axis < 3; ++axis) {
        bool flat = true;
        for (const Mesh::Vertex* v : corners)
            flat &= Near(v->position[axis], corners[0]->position[axis]);
        if (flat) return axis;
    }
    return -1;
}

// Points at these values, each moved to the lowest value within tolerance above which it lies,
// so that coordinates meant to be equal compare equal.
void Snap(std::vector<float*>& values) {
    std::sort(values.begin(), values.end(), [](float* a, float* b) { return *a < *b; });
    float start = 0.0f;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i == 0 || *values[i] - start > kTolerance) start = *values[i];
        *values[i] = start;
    }
}

}  // namespace

void QuadMerger::Merge(std::vector<Mesh::Vertex>& vertices, std::vector<std::uint32_t>& indices,
                       std::vector<Range>& ranges, Seams seams) {
    QuadMerger merger(vertices, seams);
    merger.Collect(indices, ranges);
    merger.SnapToPlanes();
    merger.MergeAll();
    merger.IndexCorners();
    std::vector<Mesh::Vertex> outVertices;
    std::vector<std::uint32_t> outIndices;
    outVertices.reserve(vertices.size());
    outIndices.reserve(indices.size());
    std::size_t rect = 0;
    std::size_t loose = 0;
    for (std::uint32_t group = 0; group < ranges.size(); ++group) {
        ranges[group].first = static_cast<std::uint32_t>(outIndices.size());
        for (; rect < merger.rects_.size() && merger.rects_[rect].group == group; ++rect)
            merger.WriteRect(merger.rects_[rect], outVertices, outIndices);
        for (; loose < merger.loose_.size() && merger.loose_[loose].group == group; ++loose)
            merger.WriteLoose(merger.loose_[loose], outVertices, outIndices);
        ranges[group].count = static_cast<std::uint32_t>(outIndices.size()) - ranges[group].first;
    }
    vertices = std::move(outVertices);
    indices = std::move(outIndices);
}

// Reads each range's triangles two by two into rectangles, keeping the rest as they are.
void QuadMerger::Collect(const std::vector<std::uint32_t>& indices,
                         const std::vector<Range>& ranges) {
    for (std::uint32_t group = 0; group < ranges.size(); ++group) {
        std::size_t end = std::size_t{ranges[group].first} + ranges[group].count;
        for (std::size_t i = ranges[group].first; i + 2 < end;) {
            if (i + 5 < end && AddRect(&indices[i], &indices[i + 3], group)) {
                i += 6;
                continue;
            }
            loose_.push_back({{indices[i], indices[i + 1], indices[i + 2]}, group});
            i += 3;
        }
    }
}

// Adds the rectangle the two triangles make, if they make one: flat on an axis plane, facing
// one way, one normal, four corners of which they share the two of a diagonal, and a texture
// mapping that is affine over it.
bool QuadMerger::AddRect(const std::uint32_t* first, const std::uint32_t* second,
                         std::uint32_t group) {
    std::array<const Mesh::Vertex*, 6> v;
    for (int i = 0; i < 3; ++i) {
        v[i] = &vertices_[first[i]];
        v[i + 3] = &vertices_[second[i]];
    }
    Rect rect;
    rect.axis = FlatAxis(v);
    if (rect.axis < 0) return false;
    rect.sign = Facing(v[0]->position, v[1]->position, v[2]->position, rect.axis);
    if (rect.sign == 0.0f ||
        Facing(v[3]->position, v[4]->position, v[5]->position, rect.axis) != rect.sign)
        return false;
    rect.level = v[0]->position[rect.axis];
    rect.normal = v[0]->normal;
    rect.group = group;
    const int axes[2] = {(rect.axis + 1) % 3, (rect.axis + 2) % 3};
    for (int d = 0; d < 2; ++d) {
        rect.lo[d] = rect.hi[d] = v[0]->position[axes[d]];
        for (const Mesh::Vertex* corner : v) {
            rect.lo[d] = std::min(rect.lo[d], corner->position[axes[d]]);
            rect.hi[d] = std::max(rect.hi[d], corner->position[axes[d]]);
        }
        if (rect.hi[d] - rect.lo[d] <= kTolerance) return false;
    }
    // Corner k: bit 0 set at the high s, bit 1 at the high t.
    std::array<const Mesh::Vertex*, 4> corner{};
    int missing[2] = {};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int seen = 0;
        for (int i = triangle * 3; i < triangle * 3 + 3; ++i) {
            if (!Near(v[i]->normal, rect.normal)) return false;
            float s = v[i]->position[axes[0]];
            float t = v[i]->position[axes[1]];
            bool highS = Near(s, rect.hi[0]);
            bool highT = Near(t, rect.hi[1]);
            if ((!highS && !Near(s, rect.lo[0])) || (!highT && !Near(t, rect.lo[1]))) return false;
            int k = (highS ? 1 : 0) | (highT ? 2 : 0);
            if (seen & (1 << k)) return false;
            seen |= 1 << k;
            if (corner[k] && !Near(corner[k]->uv, v[i]->uv)) return false;
            corner[k] = v[i];
        }
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xf));
    }
    if ((missing[0] ^ missing[1]) != 3) return false;
    if (!Near(corner[0]->uv + corner[3]->uv, corner[1]->uv + corner[2]->uv)) return false;
    rect.uv = corner[0]->uv;
    rect.uvPerS = (corner[1]->uv - corner[0]->uv) / (rect.hi[0] - rect.lo[0]);
    rect.uvPerT = (corner[2]->uv - corner[0]->uv) / (rect.hi[1] - rect.lo[1]);
    rects_.push_back(rect);
    return true;
}

// Files the rectangles by plane (axis, facing and level) and makes the coordinates within one
// plane that are meant to be equal exactly equal, so edges and corners compare exactly.
void QuadMerger::SnapToPlanes() {
    std::sort(rects_.begin(), rects_.end(), [](const Rect& a, const Rect& b) {
        return std::tie(a.axis, a.sign, a.level) < std::tie(b.axis, b.sign, b.level);
    });
    int plane = -1;
    float start = 0.0f;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        Rect& rect = rects_[i];
        bool same = i > 0 && rect.axis == rects_[i - 1].axis && rect.sign == rects_[i - 1].sign &&
                    rect.level - start <= kTolerance;
        if (!same) {
            ++plane;
            start = rect.level;
        }
        rect.level = start;
        rect.plane = plane;
    }
    corners_.resize(static_cast<std::size_t>(plane + 1));
    std::vector<float*> values;
    for (std::size_t first = 0; first < rects_.size();) {
        std::size_t end = first;
        while (end < rects_.size() && rects_[end].plane == rects_[first].plane) ++end;
        for (int d = 0; d < 2; ++d) {
            values.clear();
            for (std::size_t i = first; i < end; ++i) {
                values.push_back(&rects_[i].lo[d]);
                values.push_back(&rects_[i].hi[d]);
            }
            Snap(values);
        }
        first = end;
    }
}

// Merges the rectangles of each plane and group: runs along s first, then runs of those that
// span the same s along t. Leaves them sorted by group.
void QuadMerger::MergeAll() {
    std::stable_sort(rects_.begin(), rects_.end(), [](const Rect& a, const Rect& b) {
        return std::tie(a.plane, a.group) < std::tie(b.plane, b.group);
    });
    std::vector<Rect> merged;
    for (std::size_t first = 0; first < rects_.size();) {
        std::size_t end = first;
        while (end < rects_.size() && rects_[end].plane == rects_[first].plane &&
               rects_[end].group == rects_[first].group)
            ++end;
        std::vector<Rect> some(rects_.begin() + static_cast<std::ptrdiff_t>(first),
                               rects_.begin() + static_cast<std::ptrdiff_t>(end));
        for (const Rect& rect : MergeAlong(MergeAlong(std::move(some), 0), 1))
            merged.push_back(rect);
        first = end;
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Rect& a, const Rect& b) { return a.group < b.group; });
    rects_ = std::move(merged);
}

std::vector<QuadMerger::Rect> QuadMerger::MergeAlong(std::vector<Rect> rects, int along) const {
    int across = 1 - along;
    std::sort(rects.begin(), rects.end(), [&](const Rect& a, const Rect& b) {
        return std::tie(a.lo[across], a.hi[across], a.lo[along]) <
               std::tie(b.lo[across], b.hi[across], b.lo[along]);
    });
    std::vector<Rect> runs;
    for (const Rect& rect : rects) {
        if (!runs.empty() && Continues(runs.back(), rect, along)) {
            runs.back().hi[along] = std::max(runs.back().hi[along], rect.hi[along]);
        } else {
            runs.push_back(rect);
        }
    }
    return runs;
}

// Whether `next` (starting no lower along the axis) spans the same across it, touches or
// overlaps `rect` and is drawn alike.
bool QuadMerger::Continues(const Rect& rect, const Rect& next, int along) const {
    int across = 1 - along;
    if (rect.lo[across] != next.lo[across] || rect.hi[across] != next.hi[across]) return false;
    if (next.lo[along] > rect.hi[along]) return false;
    return Near(rect.normal, next.normal) && TextureGoesOn(rect, next);
}

// Whether `rect`'s texture mapping, carried on over `next`, draws `next` as it was drawn.
bool QuadMerger::TextureGoesOn(const Rect& rect, const Rect& next) const {
    if (seams_ == Seams::Free) return true;
    if (!Near(rect.uvPerS, next.uvPerS) || !Near(rect.uvPerT, next.uvPerT)) return false;
    Vec2 expected =
        rect.uv + rect.uvPerS * (next.lo[0] - rect.lo[0]) + rect.uvPerT * (next.lo[1] - rect.lo[1]);
    Vec2 shift = next.uv - expected;
    if (seams_ == Seams::Exact) return Near(shift, Vec2::zero());
    return WholeShift(shift.x) && WholeShift(shift.y);
}

void QuadMerger::IndexCorners() {
    for (const Rect& rect : rects_) {
        auto& onEdge = corners_[static_cast<std::size_t>(rect.plane)].onEdge;
        for (int d = 0; d < 2; ++d) {
            // Edges along s (bottom, top) hold their corners' s; edges along t (right, left) t.
            onEdge[0].emplace_back(rect.lo[1], d == 0 ? rect.lo[0] : rect.hi[0]);
            onEdge[2].emplace_back(rect.hi[1], d == 0 ? rect.lo[0] : rect.hi[0]);
            onEdge[1].emplace_back(rect.hi[0], d == 0 ? rect.lo[1] : rect.hi[1]);
            onEdge[3].emplace_back(rect.lo[0], d == 0 ? rect.lo[1] : rect.hi[1]);
        }
    }
    for (PlaneCorners& plane : corners_) {
        for (auto& list : plane.onEdge) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
    }
}

// Appends the corners strictly inside one of the rectangle's edges (0 bottom, 1 right, 2 top,
// 3 left) where rectangles across that edge end theirs, in the order the outline runs
// (counter-clockwise in s, t: bottom and right ascending, top and left descending); returns
// how many.
std::size_t QuadMerger::AddEdgePoints(const Rect& rect, int edge,
                                      std::vector<Vec2>& outline) const {
    const auto& list = corners_[static_cast<std::size_t>(rect.plane)].onEdge[(edge + 2) % 4];
    int along = edge % 2 == 0 ? 0 : 1;
    float fixed = edge == 0   ? rect.lo[1]
                  : edge == 1 ? rect.hi[0]
                  : edge == 2 ? rect.hi[1]
                              : rect.lo[0];
    auto begin = std::upper_bound(list.begin(), list.end(), std::make_pair(fixed, rect.lo[along]));
    auto end = std::lower_bound(list.begin(), list.end(), std::make_pair(fixed, rect.hi[along]));
    std::size_t before = outline.size();
    for (auto it = begin; it < end; ++it)
        outline.push_back(along == 0 ? Vec2{it->second, fixed} : Vec2{fixed, it->second});
    if (edge >= 2)
        std::reverse(outline.begin() + static_cast<std::ptrdiff_t>(before), outline.end());
    return outline.size() - before;
}

// The rectangle as a fan over its outline, corners and the points split into its edges:
// from a corner whose two edges are whole (every triangle then has area), else from its
// middle.
void QuadMerger::WriteRect(const Rect& rect, std::vector<Mesh::Vertex>& vertices,
                           std::vector<std::uint32_t>& indices) {
    const float lo0 = rect.lo[0], lo1 = rect.lo[1], hi0 = rect.hi[0], hi1 = rect.hi[1];
    // The corner each edge starts at: bottom, right, top, left.
    const std::array<Vec2, 4> starts = {Vec2{lo0, lo1}, Vec2{hi0, lo1}, Vec2{hi0, hi1},
                                        Vec2{lo0, hi1}};
    std::vector<Vec2>& outline = outline_;
    outline.clear();
    std::array<std::size_t, 4> cornerAt{};
    std::array<bool, 4> split{};
    for (int e = 0; e < 4; ++e) {
        cornerAt[static_cast<std::size_t>(e)] = outline.size();
        outline.push_back(starts[static_cast<std::size_t>(e)]);
        split[static_cast<std::size_t>(e)] = AddEdgePoints(rect, e, outline) > 0;
    }
    auto base = static_cast<std::uint32_t>(vertices.size());
    auto add = [&](Vec2 at) {
        Vec3 position;
        position[rect.axis] = rect.level;
        position[(rect.axis + 1) % 3] = at.x;
        position[(rect.axis + 2) % 3] = at.y;
        Vec2 uv = rect.uv + rect.uvPerS * (at.x - lo0) + rect.uvPerT * (at.y - lo1);
        vertices.push_back({position, rect.normal, uv});
    };
    for (Vec2 at : outline) add(at);
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (Facing(vertices[a].position, vertices[b].position, vertices[c].position, rect.axis) !=
            rect.sign)
            std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    };
    auto n = static_cast<std::uint32_t>(outline.size());
    for (std::size_t e = 0; e < 4; ++e) {
        if (split[e] || split[(e + 3) % 4]) continue;
        auto apex = static_cast<std::uint32_t>(cornerAt[e]);
        for (std::uint32_t i = 1; i + 1 < n; ++i)
            triangle(base + apex, base + (apex + i) % n, base + (apex + i + 1) % n);
        return;
    }
    add({(lo0 + hi0) * 0.5f, (lo1 + hi1) * 0.5f});
    for (std::uint32_t i = 0; i < n; ++i) triangle(base + n, base + i, base + (i + 1) % n);
}

void QuadMerger::WriteLoose(const Loose& triangle, std::vector<Mesh::Vertex>& vertices,
                            std::vector<std::uint32_t>& indices) {
    if (moved_.size() < vertices_.size()) {
        moved_.resize(vertices_.size());
        movedFor_.assign(vertices_.size(), ~0u);
    }
    for (std::uint32_t old : triangle.corners) {
        if (movedFor_[old] != triangle.group) {
            movedFor_[old] = triangle.group;
            moved_[old] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(vertices_[old]);
        }
        indices.push_back(moved_[old]);
    }
}

}  // namespace satchel
