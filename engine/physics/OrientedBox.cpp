/*
 * Tests turned boxes against rays and against each other. Both ray casts narrow an interval of
 * distances along the ray, one pair of faces at a time: RaycastAligned works on world axes,
 * Raycast on the box's own axes after projecting the ray on them. Overlaps looks for an axis on
 * which the two boxes lie apart and reports an overlap only when none of its fifteen candidates is
 * one. The projections are true distances only while the axes and ray directions have unit length.
 */
#include "engine/physics/OrientedBox.h"

#include <cmath>
#include <limits>
#include <utility>

namespace satchel {

namespace {

// How deep two boxes must reach into each other before they count as overlapping, so that
// blocks standing side by side on a grid do not trigger each other.
constexpr float ContactTolerance = 1e-4f;
// Keeps the edge-edge axes of nearly parallel edges from turning into zero vectors.
constexpr float ParallelSlack = 1e-6f;

// An axis component this small is taken for zero: quarter turns leave such crumbs.
constexpr float AlignmentSlack = 1e-6f;

// Half the box's extent projected on a direction given in the box's own axes.
float ProjectedRadius(const Vec3& halfExtents, const std::array<float, 3>& absAxisDots) {
    return halfExtents.x * absAxisDots[0] + halfExtents.y * absAxisDots[1] +
           halfExtents.z * absAxisDots[2];
}

}  // namespace

OrientedBox OrientedBox::Posed(Vec3 center, Quat rotation, Vec3 halfExtents) {
    return {center,
            {rotation * Vec3::right(), rotation * Vec3::up(), rotation * Vec3::forward()},
            halfExtents};
}

Bounds OrientedBox::bounds() const {
    Vec3 reach;
    for (int k = 0; k < 3; ++k) {
        // Each box axis adds its share whatever its sign. Half sizes of 1 turned 45 degrees about
        // y reach 0.707 + 0.707 = 1.414 along x and z, and still 1 along y.
        for (int i = 0; i < 3; ++i) reach[k] += std::fabs(axes[i][k]) * halfExtents[i];
    }
    return {center - reach, center + reach};
}

bool OrientedBox::isAxisAligned() const {
    for (const Vec3& axis : axes) {
        int along = 0;
        for (int k = 0; k < 3; ++k) along += std::fabs(axis[k]) > AlignmentSlack ? 1 : 0;
        // A unit axis along a world axis has one component near 1 or -1 and two within the slack,
        // so (1, 3e-8, 0) passes while (0.7, 0.7, 0) counts two and fails.
        if (along != 1) return false;
    }
    return true;
}

std::optional<OrientedBox::RayEntry> OrientedBox::RaycastAligned(const Bounds& box, Vec3 origin,
                                                                 Vec3 unitDirection,
                                                                 float maxDistance) {
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = 0;
    for (int a = 0; a < 3; ++a) {
        float along = unitDirection[a];
        // A ray parallel to these faces never crosses them, so it misses unless it starts between
        // them; dividing by zero would give infinities or, on a face, NaN.
        if (along == 0.0f) {
            if (origin[a] < box.min[a] || origin[a] > box.max[a]) return std::nullopt;
            continue;
        }
        float near = (box.min[a] - origin[a]) / along;
        float far = (box.max[a] - origin[a]) / along;
        if (near > far) std::swap(near, far);
        // The ray is inside the box only once it has passed the near face on every axis, so the
        // latest near crossing is the entry. On a tie the earlier axis keeps the normal.
        if (near > entry) {
            entry = near;
            entryAxis = a;
        }
        exit = std::min(exit, far);
        if (entry > exit) return std::nullopt;
    }
    // From x = 0 towards +x, a box from 2 to 3 gives entry 2. A box from -1 to 1 around the start
    // gives -1 and one wholly behind is negative too, so both are dropped, while a start on the
    // face, heading in, hits at 0.
    if (entry < 0.0f || entry > maxDistance) return std::nullopt;
    Vec3 normal;
    normal[entryAxis] = unitDirection[entryAxis] > 0.0f ? -1.0f : 1.0f;
    return RayEntry{entry, normal};
}

std::optional<OrientedBox::RayEntry> OrientedBox::Raycast(Vec3 origin, Vec3 unitDirection,
                                                          float maxDistance) const {
    Vec3 offset = origin - center;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vec3 entryNormal;
    for (int i = 0; i < 3; ++i) {
        // In the box's own axes the box spans -half to half around zero, which leaves the same
        // interval test as for an aligned box.
        float from = Vec3::Dot(offset, axes[i]);
        float along = Vec3::Dot(unitDirection, axes[i]);
        float half = halfExtents[i];
        if (along == 0.0f) {
            if (std::fabs(from) > half) return std::nullopt;
            continue;
        }
        float near = (-half - from) / along;
        float far = (half - from) / along;
        if (near > far) std::swap(near, far);
        if (near > entry) {
            entry = near;
            // The normal faces against the ray: moving along the axis, it enters through the face
            // on the negative side.
            entryNormal = along > 0.0f ? -axes[i] : axes[i];
        }
        exit = std::min(exit, far);
        if (entry > exit) return std::nullopt;
    }
    if (entry < 0.0f || entry > maxDistance) return std::nullopt;
    return RayEntry{entry, entryNormal};
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    // Separating axis test: the box axes of both, then every pair of edge directions.
    float dots[3][3];
    float absDots[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            dots[i][j] = Vec3::Dot(axes[i], other.axes[j]);
            absDots[i][j] = std::fabs(dots[i][j]) + ParallelSlack;
        }
    }
    Vec3 offset = other.center - center;
    float t[3] = {Vec3::Dot(offset, axes[0]), Vec3::Dot(offset, axes[1]),
                  Vec3::Dot(offset, axes[2])};
    auto separated = [](float distance, float reach) {
        // Unit cubes with centres 1 apart need 1 >= about 0.9999 and count as separated; at 0.99
        // they overlap.
        return std::fabs(distance) >= reach - ContactTolerance;
    };
    for (int i = 0; i < 3; ++i) {
        float mine = halfExtents[i];
        float theirs =
            ProjectedRadius(other.halfExtents, {absDots[i][0], absDots[i][1], absDots[i][2]});
        if (separated(t[i], mine + theirs)) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float mine = ProjectedRadius(halfExtents, {absDots[0][j], absDots[1][j], absDots[2][j]});
        // The offset is known in this box's axes, so the dot products turn it onto the other box's
        // axis.
        float distance = t[0] * dots[0][j] + t[1] * dots[1][j] + t[2] * dots[2][j];
        if (separated(distance, mine + other.halfExtents[j])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            float mine = halfExtents[i1] * absDots[i2][j] + halfExtents[i2] * absDots[i1][j];
            float theirs =
                other.halfExtents[j1] * absDots[i][j2] + other.halfExtents[j2] * absDots[i][j1];
            // The axis is the cross product of one edge from each box, left unnormalised, so
            // distance and reach both shrink with the sine of their angle. For parallel edges both
            // near zero, and the slack in absDots keeps the reach above zero.
            float distance = t[i2] * dots[i1][j] - t[i1] * dots[i2][j];
            if (std::fabs(distance) > mine + theirs) return false;
        }
    }
    return true;
}

}  // namespace satchel
