/*
 * Stores triangle data with a unique id and its bounds, and builds each built-in shape once, on
 * first request. The static array keeps a reference to those shapes, so they outlive their
 * renderers.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <utility>

#include "engine/render/MeshBuilder.h"

namespace satchel {

namespace {

std::uint64_t NextMeshId() {
    static std::uint64_t last = 0;
    return ++last;
}

Mesh BuildPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return MeshBuilder::Cube();
        case PrimitiveType::Quad:
            return MeshBuilder::Quad();
        case PrimitiveType::Plane:
            return MeshBuilder::Plane();
        case PrimitiveType::Cylinder:
            return MeshBuilder::Cylinder(24);
        case PrimitiveType::Sphere:
            return MeshBuilder::Sphere(24, 16);
    }
    return MeshBuilder::Cube();
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), id_(NextMeshId()) {
    if (vertices_.empty()) return;
    // Starting at the first vertex, not at a default box, keeps the origin out of the bounds of a
    // mesh that lies away from it.
    bounds_ = {vertices_[0].position, vertices_[0].position};
    for (const Vertex& v : vertices_) bounds_ = bounds_.Union({v.position, v.position});
}

// The emptiness test reads the member, which is initialized before the bounds; the parameter has
// been moved from by then.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, const Bounds& bounds)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      id_(NextMeshId()),
      bounds_(vertices_.empty() ? Bounds{} : bounds) {}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 5> built;
    // The enum value is the slot, so the array needs one entry per shape.
    auto& mesh = built[static_cast<size_t>(type)];
    if (!mesh) mesh = std::make_shared<const Mesh>(BuildPrimitive(type));
    return mesh;
}

}  // namespace satchel
