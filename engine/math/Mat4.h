#pragma once
// 4x4 matrices, column-major (m[column * 4 + row]) as OpenGL expects them.

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// A 4x4 float matrix stored column by column.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    /// Translation, then rotation, then scale, as a transform's local matrix.
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
    /// Perspective projection of a left-handed view (z forward) into GL clip space.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    /// Orthographic projection of a left-handed view into GL clip space.
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearPlane,
                      float farPlane);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    /// The point transformed with perspective division.
    Vec3 MultiplyPoint(Vec3 p) const;
    /// The point transformed as an affine map (no division).
    Vec3 MultiplyPoint3x4(Vec3 p) const;
    /// The direction transformed without translation.
    Vec3 MultiplyVector(Vec3 v) const;
    /// The inverse matrix (identity when singular).
    Mat4 Inverse() const;
};

}  // namespace satchel
