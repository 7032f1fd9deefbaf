#pragma once
// A coarse depth picture of the level's static faces, drawn on the CPU, that tells which
// moving objects lie wholly behind them.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// The view of one perspective camera cut into coarse cells. Each cell keeps the farthest
/// depth at which some occluding triangle covers the whole cell; a box whose nearest point
/// lies beyond that depth in every cell it may touch is hidden. Both tests err towards
/// drawing: a cell counts as covered only when a single triangle covers all of it, and a
/// box reaching behind the eye counts as seen. Depth is the distance along the view axis
/// (clip-space w).
class OcclusionBuffer {
public:
    /// Cells across the view; the rows follow the view's aspect.
    static constexpr int kColumns = 128;

    /// Starts an empty picture for this view (width over height of the view, and the
    /// nearest depth drawn).
    void Begin(const Mat4& viewProjection, float aspect, float nearDepth);
    /// Ends the picture: nothing is hidden until the next Begin.
    void Stop() { active_ = false; }
    /// The most corners of an occluding polygon.
    static constexpr std::size_t kMostCorners = 4;

    /// Draws one opaque flat convex polygon (a triangle or a quad) given in world space.
    void AddOccluder(std::span<const Vec3> corners);
    /// Whether everything inside these world bounds is behind the occluders drawn so far.
    bool Hidden(const Bounds& bounds) const;

private:
    struct Clip {
        float x, y, w;
    };
    // A point of the view in cell units, with its depth.
    struct Point {
        float x, y, w;
    };

    Clip ToClip(Vec3 p) const;
    Point ToCells(const Clip& c) const;
    void Fill(const Point* polygon, int count);

    Mat4 viewProjection_;
    int rows_ = 0;
    float nearDepth_ = 0.0f;
    bool active_ = false;
    std::vector<float> depth_;  // per cell, row by row; +infinity where nothing covers it
};

}  // namespace satchel
