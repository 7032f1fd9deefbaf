#pragma once
// The text form of a world position in log lines: "(1.00, 0.50, -3.25)".

#include <string>

#include "engine/core/Format.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// The vector as "(x, y, z)" with two decimals each.
inline std::string VectorText(Vec3 v) {
    return Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}

}  // namespace satchel
