#include "engine/math/Bounds.h"

#include <cmath>

namespace satchel {

Bounds Bounds::Transformed(const Mat4& m) const {
    // The centre moves as a point; the half size spreads over the axes by the matrix's
    // absolute values, which bounds all eight corners at once.
    Vec3 centre = m.MultiplyPoint3x4((min + max) * 0.5f);
    Vec3 half = (max - min) * 0.5f;
    Vec3 spread;
    for (int row = 0; row < 3; ++row) {
        spread[row] = std::abs(m.At(row, 0)) * half.x + std::abs(m.At(row, 1)) * half.y +
                      std::abs(m.At(row, 2)) * half.z;
    }
    return {centre - spread, centre + spread};
}

}  // namespace satchel
