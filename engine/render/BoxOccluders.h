#pragma once
// The solid blocks of static geometry, for leaving out the faces pressed against another one.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vec3.h"

namespace satchel {

class Mesh;
class MeshRenderer;

/// Axis-aligned solid boxes by layer. A face lying on a box's surface with the box's inside in
/// front of it can only be seen from inside that box, so a level of blocks standing side by
/// side need not draw the faces between them.
class BoxOccluders {
public:
    /// The world box a renderer fills when its mesh is a closed box and its matrix keeps the
    /// axes (turned by quarter turns at most); none otherwise.
    static std::optional<Bounds> SolidBoxOf(const MeshRenderer& renderer);
    /// Whether every corner of the mesh is a corner of its bounds and its twelve triangles
    /// face the six sides two by two: the cube primitive, however scaled and moved.
    static bool IsClosedBox(const Mesh& mesh);

    /// Adds a solid box of a layer.
    void Add(const Bounds& box, int layer);
    /// Whether the triangle (world corners, counter-clockwise from its front) lies flat on
    /// one box of its layer with that box's inside in front of it.
    bool Hides(Vec3 a, Vec3 b, Vec3 c, int layer) const;

private:
    struct Solid {
        Bounds box;
        int layer;
    };
    static std::int64_t CellKey(int x, int y, int z);
    static int CellOf(float coordinate);
    bool Covers(const Solid& solid, int axis, float sign, float plane, const Bounds& extent) const;

    std::vector<Solid> solids_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;
};

}  // namespace satchel
