#include "engine/render/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace satchel {

namespace {

constexpr float kNothing = std::numeric_limits<float>::infinity();
// How far inside (in cells) a cell must lie to count as covered, and how far a box's
// outline is widened: room for the GPU's own rounding of edges.
constexpr float kMargin = 0.01f;

// An edge of a polygon as a line function, positive inside.
struct Edge {
    float a, b, c;
    // Its least value over the cell with this lower corner.
    float LeastOverCell(float x, float y) const {
        return a * (x + (a < 0.0f ? 1.0f : 0.0f)) + b * (y + (b < 0.0f ? 1.0f : 0.0f)) + c;
    }
};

// A cell coordinate as a whole number kept within [-1, cells], so that a point far off the
// view converts safely.
int Whole(float value, int cells) {
    return static_cast<int>(std::floor(std::clamp(value, -1.0f, static_cast<float>(cells))));
}

}  // namespace

void OcclusionBuffer::Begin(const Mat4& viewProjection, float aspect, float nearDepth) {
    viewProjection_ = viewProjection;
    rows_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(kColumns) / aspect)));
    nearDepth_ = nearDepth;
    depth_.assign(static_cast<std::size_t>(kColumns) * static_cast<std::size_t>(rows_), kNothing);
    active_ = true;
}

OcclusionBuffer::Clip OcclusionBuffer::ToClip(Vec3 p) const {
    const float* m = viewProjection_.m;
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]};
}

OcclusionBuffer::Point OcclusionBuffer::ToCells(const Clip& c) const {
    return {(c.x / c.w * 0.5f + 0.5f) * static_cast<float>(kColumns),
            (c.y / c.w * 0.5f + 0.5f) * static_cast<float>(rows_), c.w};
}

void OcclusionBuffer::AddOccluder(std::span<const Vec3> corners) {
    if (!active_ || corners.size() < 3 || corners.size() > kMostCorners) return;
    // Only the part in front of the near plane occludes: cut there.
    std::array<Clip, kMostCorners> clipped;
    for (std::size_t i = 0; i < corners.size(); ++i) clipped[i] = ToClip(corners[i]);
    std::array<Point, kMostCorners + 1> kept;
    int count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Clip& from = clipped[i];
        const Clip& to = clipped[(i + 1) % corners.size()];
        bool fromIn = from.w >= nearDepth_;
        bool toIn = to.w >= nearDepth_;
        if (fromIn) kept[static_cast<std::size_t>(count++)] = ToCells(from);
        if (fromIn != toIn) {
            float t = (nearDepth_ - from.w) / (to.w - from.w);
            kept[static_cast<std::size_t>(count++)] =
                ToCells({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, nearDepth_});
        }
    }
    if (count >= 3) Fill(kept.data(), count);
}

void OcclusionBuffer::Fill(const Point* polygon, int count) {
    float twiceArea = 0.0f;
    float depth = 0.0f;
    float minX = kNothing, minY = kNothing, maxX = -kNothing, maxY = -kNothing;
    for (int i = 0; i < count; ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % count];
        twiceArea += p.x * q.y - q.x * p.y;
        depth = std::max(depth, p.w);  // the farthest point: every covered cell is nearer
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (!(std::abs(twiceArea) > 0.0f)) return;
    float turn = twiceArea > 0.0f ? 1.0f : -1.0f;
    std::array<Edge, kMostCorners + 1> edges;
    for (int i = 0; i < count; ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % count];
        float a = -(q.y - p.y) * turn;
        float b = (q.x - p.x) * turn;
        float length = std::sqrt(a * a + b * b);
        edges[static_cast<std::size_t>(i)] = {a, b, -(a * p.x + b * p.y) - kMargin * length};
    }
    // Cells reaching past the outline cannot be covered: only those wholly within its box.
    int x0 = std::max(0, Whole(std::ceil(minX), kColumns));
    int x1 = std::min(kColumns - 1, Whole(maxX, kColumns) - 1);
    int y0 = std::max(0, Whole(std::ceil(minY), rows_));
    int y1 = std::min(rows_ - 1, Whole(maxY, rows_) - 1);
    for (int y = y0; y <= y1; ++y) {
        float* row = depth_.data() + static_cast<std::size_t>(y) * kColumns;
        for (int x = x0; x <= x1; ++x) {
            bool covered = true;
            for (int e = 0; e < count && covered; ++e)
                covered = edges[static_cast<std::size_t>(e)].LeastOverCell(
                              static_cast<float>(x), static_cast<float>(y)) >= 0.0f;
            if (covered) row[x] = std::min(row[x], depth);
        }
    }
}

bool OcclusionBuffer::Hidden(const Bounds& bounds) const {
    if (!active_) return false;
    float nearest = kNothing;
    float minX = kNothing, minY = kNothing, maxX = -kNothing, maxY = -kNothing;
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 p{(corner & 1) ? bounds.max.x : bounds.min.x,
               (corner & 2) ? bounds.max.y : bounds.min.y,
               (corner & 4) ? bounds.max.z : bounds.min.z};
        Clip clip = ToClip(p);
        if (clip.w < nearDepth_) return false;  // reaches the eye's side of the view
        Point cell = ToCells(clip);
        nearest = std::min(nearest, clip.w);
        minX = std::min(minX, cell.x);
        maxX = std::max(maxX, cell.x);
        minY = std::min(minY, cell.y);
        maxY = std::max(maxY, cell.y);
    }
    int x0 = std::max(0, Whole(minX - kMargin, kColumns));
    int x1 = std::min(kColumns - 1, Whole(maxX + kMargin, kColumns));
    int y0 = std::max(0, Whole(minY - kMargin, rows_));
    int y1 = std::min(rows_ - 1, Whole(maxY + kMargin, rows_));
    if (x0 > x1 || y0 > y1) return false;  // off the view: the frustum decides
    for (int y = y0; y <= y1; ++y) {
        const float* row = depth_.data() + static_cast<std::size_t>(y) * kColumns;
        for (int x = x0; x <= x1; ++x) {
            if (!(row[x] < nearest)) return false;
        }
    }
    return true;
}

}  // namespace satchel
