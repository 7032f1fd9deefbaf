#pragma once
// Level geometry that never moves, kept on the GPU between frames as merged, culled chunks.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/gl/MeshBuffers.h"

namespace satchel {

class Camera;
class Frustum;
class GpuTextureCache;
class Mesh;
class MeshRenderer;
class OcclusionBuffer;
struct RenderStats;

/// The solid mesh renderers on static transforms, merged by `StaticGeometry` into one vertex
/// buffer per look, uploaded once. A frame draws each look in one call over the chunks a
/// camera sees, with no sorting and no upload; the batches are rebuilt only when one of the
/// renderers joined, left, or changed its mesh, material or layer. Needs a current GL
/// context.
class StaticBatches {
public:
    explicit StaticBatches(GpuTextureCache& textures);
    StaticBatches(const StaticBatches&) = delete;
    StaticBatches& operator=(const StaticBatches&) = delete;
    ~StaticBatches();

    /// Brings the batches up to date with these renderers (static and solid, in a stable
    /// order); true when they had to be rebuilt.
    bool Update(const std::vector<const MeshRenderer*>& renderers);
    /// Draws the chunks the camera sees with the mesh shader in use; `lit` is the location
    /// of its lighting switch. The triangles drawn also go into the occlusion picture.
    void Draw(const Camera& camera, const Frustum& frustum, int lit, RenderStats& stats,
              OcclusionBuffer& occlusion);

private:
    // What a renderer looked like when the batches were built.
    struct Snapshot {
        const MeshRenderer* renderer;
        std::shared_ptr<const Mesh> mesh;
        Material material;
        int layer;
    };
    // One look on the GPU.
    struct GpuBatch {
        StaticGeometry::Look look;
        std::vector<StaticGeometry::Chunk> chunks;
        MeshBuffers buffers;
        // Kept on the CPU for the occlusion picture.
        std::vector<Vec3> positions;
        std::vector<std::uint32_t> indices;
    };

    static bool Matches(const Snapshot& snapshot, const MeshRenderer& renderer);
    bool Unchanged(const std::vector<const MeshRenderer*>& renderers) const;
    void Rebuild(const std::vector<const MeshRenderer*>& renderers);
    static GpuBatch Upload(StaticGeometry::Batch batch);
    void Free();
    void AddRun(std::uint32_t first, std::uint32_t count);
    static void AddOccluders(const GpuBatch& batch, const StaticGeometry::Facing& facing,
                             OcclusionBuffer& occlusion);

    GpuTextureCache& textures_;
    std::vector<Snapshot> snapshots_;
    std::vector<GpuBatch> batches_;
    // Reused each frame: the index runs of one multi-draw.
    std::vector<int> counts_;
    std::vector<const void*> starts_;
    std::uint32_t runEnd_ = 0;
};

}  // namespace satchel
