#pragma once
// Builds the triangles of the built-in shapes.

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace satchel {

/// Collects vertices and triangles, winding each triangle to face the side it is told.
class MeshBuilder {
public:
    /// The unit cube with one flat face per side.
    static Mesh Cube();
    /// The unit quad facing −z.
    static Mesh Quad();
    /// The unit plane facing +y.
    static Mesh Plane();
    /// A cylinder along y with `segments` sides.
    static Mesh Cylinder(int segments);
    /// A sphere of `segments` meridians and `rings` parallels.
    static Mesh Sphere(int segments, int rings);

    /// Adds a vertex and returns its index.
    std::uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv);
    /// Adds a triangle wound to be front-facing when seen from the side `outward` points to.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward);
    /// Adds a flat square face: centre, outward normal and the two half-edge vectors.
    void Face(Vec3 centre, Vec3 normal, Vec3 halfRight, Vec3 halfUp);
    /// The mesh built so far.
    Mesh Build() &&;

private:
    std::vector<Mesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace satchel
