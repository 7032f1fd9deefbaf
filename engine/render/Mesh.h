#pragma once
// Triangle meshes: the built-in shapes and any mesh the game builds itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// The built-in shapes; each fits the unit box centred on the origin.
enum class PrimitiveType {
    Cube,      // 1 × 1 × 1, flat-shaded faces
    Quad,      // 1 × 1 in the xy plane, facing −z (towards a camera looking along +z)
    Plane,     // 1 × 1 in the xz plane, facing +y
    Cylinder,  // diameter 1, height 1 along y, with caps
    Sphere,    // diameter 1
};

/// Triangles in the object's own space. Front faces wind counter-clockwise as seen from
/// outside; the renderer culls back faces.
class Mesh {
public:
    /// One corner of a triangle.
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };

    /// A mesh of these vertices and triangles (three indices each).
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    /// The same with the box around every vertex already known, as a builder that wrote the
    /// vertices knows it: they are not read back.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, const Bounds& bounds);
    /// The shared mesh of a built-in shape (built on first use).
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    /// The corners, shared by the triangles.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Three vertex indices per triangle.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    /// Tells meshes apart for the GPU cache (never reused within a run).
    std::uint64_t id() const { return id_; }
    /// The box around every vertex, in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t id_;
    Bounds bounds_;
};

}  // namespace satchel
