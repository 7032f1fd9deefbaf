#pragma once
// A mesh's vertices and indices on the GPU, in the layout the mesh shader reads.

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace satchel {

/// A vertex array with its two buffers. Attribute 0 is the position, 1 the normal and 2 the
/// texture coordinate. Needs a current GL context.
struct MeshBuffers {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;

    /// Uploads the vertices and indices into new buffers.
    static MeshBuffers Upload(const std::vector<Mesh::Vertex>& vertices,
                              const std::vector<std::uint32_t>& indices);
    /// Deletes the buffers; the handles read 0 afterwards.
    void Free();
};

}  // namespace satchel
