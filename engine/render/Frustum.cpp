#include "engine/render/Frustum.h"

namespace satchel {

Frustum Frustum::FromViewProjection(const Mat4& m) {
    // A point is inside when -w <= x, y, z <= w in clip space; each bound is a plane made of
    // the matrix's last row plus or minus one of the others.
    auto row = [&m](int r) {
        return std::array<float, 4>{m.At(r, 0), m.At(r, 1), m.At(r, 2), m.At(r, 3)};
    };
    auto w = row(3);
    Frustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        auto r = row(axis);
        for (int side = 0; side < 2; ++side) {
            float sign = side == 0 ? 1.0f : -1.0f;
            Plane& plane = frustum.planes_[axis * 2 + side];
            plane.normal = {w[0] + sign * r[0], w[1] + sign * r[1], w[2] + sign * r[2]};
            plane.distance = w[3] + sign * r[3];
        }
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& plane : planes_) {
        // The corner furthest along the plane's normal decides.
        Vec3 far{plane.normal.x >= 0.0f ? box.max.x : box.min.x,
                 plane.normal.y >= 0.0f ? box.max.y : box.min.y,
                 plane.normal.z >= 0.0f ? box.max.z : box.min.z};
        if (Vec3::Dot(plane.normal, far) + plane.distance < 0.0f) return false;
    }
    return true;
}

}  // namespace satchel
