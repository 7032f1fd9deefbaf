#pragma once
// Level geometry that never moves, kept on the GPU between frames in culled chunks.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace satchel {

class GpuTextureCache;
class Mesh;
class MeshRenderer;

/// The solid mesh renderers on static transforms, grouped into chunks of one mesh, texture,
/// shading and layer within a cube of the world, their instances uploaded once into a buffer
/// of their own. A frame draws the chunks whose bounds a camera sees, with no sorting and no
/// upload; the batches are rebuilt only when one of the renderers joined, left, or changed its
/// mesh, material or layer. Needs a current GL context.
class StaticBatches {
public:
    /// The edge of the world cube one chunk covers.
    static constexpr float kChunkSize = 8.0f;

    /// A run of instances drawn with one call.
    struct Chunk {
        std::shared_ptr<const Mesh> mesh;
        unsigned texture = 0;
        bool lit = true;
        int layer = 0;
        Bounds bounds;
        std::size_t start = 0;
        std::size_t count = 0;
    };

    explicit StaticBatches(GpuTextureCache& textures);
    StaticBatches(const StaticBatches&) = delete;
    StaticBatches& operator=(const StaticBatches&) = delete;
    ~StaticBatches();

    /// Brings the batches up to date with these renderers (static and solid, in a stable
    /// order); true when they had to be rebuilt.
    bool Update(const std::vector<const MeshRenderer*>& renderers);
    /// The chunks, each a run of the instance buffer.
    const std::vector<Chunk>& chunks() const { return chunks_; }
    /// The GL buffer holding the instances.
    unsigned instanceBuffer() const { return instanceBuffer_; }

private:
    // What a renderer looked like when the batches were built.
    struct Snapshot {
        const MeshRenderer* renderer;
        std::shared_ptr<const Mesh> mesh;
        Material material;
        int layer;
        bool operator==(const Snapshot&) const = default;
    };

    static Snapshot SnapshotOf(const MeshRenderer& renderer);
    bool Unchanged(const std::vector<const MeshRenderer*>& renderers) const;
    void Rebuild(const std::vector<const MeshRenderer*>& renderers);

    GpuTextureCache& textures_;
    unsigned instanceBuffer_ = 0;
    std::vector<Snapshot> snapshots_;
    std::vector<Chunk> chunks_;
};

}  // namespace satchel
