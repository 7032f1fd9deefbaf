#pragma once
// GPU copies of meshes, made on first draw and freed when the mesh is gone.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/MeshBuffers.h"

namespace satchel {

class Mesh;

/// Vertex arrays of the meshes drawn so far. Attribute 0 is the position, 1 the normal and 2
/// the texture coordinate. Needs a current GL context.
class GpuMeshCache {
public:
    /// One mesh on the GPU.
    struct Entry {
        MeshBuffers buffers;
        int indexCount = 0;
        std::weak_ptr<const Mesh> source;
    };

    GpuMeshCache() = default;
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;
    ~GpuMeshCache();

    /// The GPU copy of a mesh, uploaded now on first use.
    const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
    /// Frees the copies of meshes nobody holds any more.
    void Sweep();

private:
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace satchel
