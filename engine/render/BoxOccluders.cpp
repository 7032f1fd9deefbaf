#include "engine/render/BoxOccluders.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace satchel {

namespace {

// Coordinates of merged blocks meet within float rounding, far below any visible gap.
constexpr float kTolerance = 1e-4f;
// The grid the boxes are filed in, in world units: about a maze cell.
constexpr float kCellSize = 1.0f;
// A box covering more cells than this (a slab under a whole level) is not filed.
constexpr long kMostCells = 4096;

bool Near(float a, float b) {
    return std::abs(a - b) <= kTolerance;
}

// True when each column of the matrix's turning part has one axis only.
bool KeepsAxes(const Mat4& m) {
    for (int column = 0; column < 3; ++column) {
        int used = 0;
        for (int row = 0; row < 3; ++row) {
            if (std::abs(m.At(row, column)) > kTolerance) ++used;
        }
        if (used != 1) return false;
    }
    return true;
}

}  // namespace

bool BoxOccluders::IsClosedBox(const Mesh& mesh) {
    const Bounds& b = mesh.bounds();
    if (mesh.indices().size() != 36) return false;
    for (const Mesh::Vertex& v : mesh.vertices()) {
        for (int axis = 0; axis < 3; ++axis) {
            if (!Near(v.position[axis], b.min[axis]) && !Near(v.position[axis], b.max[axis]))
                return false;
        }
    }
    int sides[6] = {};
    const auto& index = mesh.indices();
    for (std::size_t i = 0; i < index.size(); i += 3) {
        Vec3 p0 = mesh.vertices()[index[i]].position;
        Vec3 n = Vec3::Cross(mesh.vertices()[index[i + 1]].position - p0,
                             mesh.vertices()[index[i + 2]].position - p0);
        float length = n.magnitude();
        if (length <= 0.0f) return false;
        n = n * (1.0f / length);
        for (int axis = 0; axis < 3; ++axis) {
            if (Near(std::abs(n[axis]), 1.0f)) ++sides[axis * 2 + (n[axis] > 0 ? 1 : 0)];
        }
    }
    for (int count : sides) {
        if (count != 2) return false;
    }
    return true;
}

std::optional<Bounds> BoxOccluders::SolidBoxOf(const MeshRenderer& renderer) {
    if (!renderer.mesh || !KeepsAxes(renderer.localToWorld()) || !IsClosedBox(*renderer.mesh))
        return std::nullopt;
    return renderer.worldBounds();
}

std::int64_t BoxOccluders::CellKey(int x, int y, int z) {
    auto part = [](int v) { return static_cast<std::int64_t>(v) & 0x1fffff; };
    return (part(x) << 42) | (part(y) << 21) | part(z);
}

int BoxOccluders::CellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / kCellSize));
}

void BoxOccluders::Add(const Bounds& box, int layer) {
    int low[3], high[3];
    long cells = 1;
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = CellOf(box.min[axis] - kTolerance);
        high[axis] = CellOf(box.max[axis] + kTolerance);
        cells *= high[axis] - low[axis] + 1;
    }
    if (cells > kMostCells) return;
    auto id = static_cast<std::uint32_t>(solids_.size());
    solids_.push_back({box, layer});
    for (int x = low[0]; x <= high[0]; ++x) {
        for (int y = low[1]; y <= high[1]; ++y) {
            for (int z = low[2]; z <= high[2]; ++z) cells_[CellKey(x, y, z)].push_back(id);
        }
    }
}

bool BoxOccluders::Covers(const Solid& solid, int axis, float sign, float plane,
                          const Bounds& extent) const {
    // The box's inside must begin at the face and go on in front of it.
    const Bounds& box = solid.box;
    bool inFront = sign > 0
                       ? box.min[axis] <= plane + kTolerance && plane < box.max[axis] - kTolerance
                       : box.max[axis] >= plane - kTolerance && plane > box.min[axis] + kTolerance;
    if (!inFront) return false;
    for (int other = 0; other < 3; ++other) {
        if (other == axis) continue;
        if (extent.min[other] < box.min[other] - kTolerance) return false;
        if (extent.max[other] > box.max[other] + kTolerance) return false;
    }
    return true;
}

bool BoxOccluders::Hides(Vec3 a, Vec3 b, Vec3 c, int layer) const {
    // Counter-clockwise from the front in a left-handed space: this cross product faces out.
    Vec3 n = Vec3::Cross(c - a, b - a);
    float length = n.magnitude();
    if (length <= 0.0f) return false;
    n = n * (1.0f / length);
    int axis = 0;
    while (axis < 3 && !Near(std::abs(n[axis]), 1.0f)) ++axis;
    if (axis == 3) return false;
    float sign = n[axis] > 0 ? 1.0f : -1.0f;
    float plane = a[axis];
    if (!Near(b[axis], plane) || !Near(c[axis], plane)) return false;
    Bounds extent{a, a};
    extent = extent.Union({b, b}).Union({c, c});
    // Any box holding the whole triangle holds its middle, just in front of it.
    Vec3 probe = (a + b + c) * (1.0f / 3.0f) + n * (kTolerance * 2);
    auto found = cells_.find(CellKey(CellOf(probe.x), CellOf(probe.y), CellOf(probe.z)));
    if (found == cells_.end()) return false;
    for (std::uint32_t id : found->second) {
        const Solid& solid = solids_[id];
        if (solid.layer == layer && Covers(solid, axis, sign, plane, extent)) return true;
    }
    return false;
}

}  // namespace satchel
