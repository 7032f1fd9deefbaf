#include "engine/render/gl/StaticBatches.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GpuTextureCache.h"
#include "engine/render/gl/MeshInstance.h"

namespace satchel {

namespace {

// A renderer placed in its chunk: what it is batched by, then the cube it stands in.
struct Placed {
    std::uint64_t mesh;
    unsigned texture;
    bool lit;
    int layer;
    int cellX, cellY, cellZ;
    std::size_t snapshot;

    auto key() const { return std::tie(mesh, texture, lit, layer, cellX, cellY, cellZ); }
};

int Cell(float coordinate) {
    return static_cast<int>(std::floor(coordinate / StaticBatches::kChunkSize));
}

}  // namespace

StaticBatches::StaticBatches(GpuTextureCache& textures) : textures_(textures) {
    glGenBuffers(1, &instanceBuffer_);
}

StaticBatches::~StaticBatches() {
    glDeleteBuffers(1, &instanceBuffer_);
}

StaticBatches::Snapshot StaticBatches::SnapshotOf(const MeshRenderer& renderer) {
    const auto& material = renderer.sharedMaterial();
    return {&renderer, renderer.mesh, material ? *material : *Material::Default(),
            renderer.gameObject()->layer};
}

bool StaticBatches::Unchanged(const std::vector<const MeshRenderer*>& renderers) const {
    if (renderers.size() != snapshots_.size()) return false;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!(SnapshotOf(*renderers[i]) == snapshots_[i])) return false;
    }
    return true;
}

bool StaticBatches::Update(const std::vector<const MeshRenderer*>& renderers) {
    if (Unchanged(renderers)) return false;
    Rebuild(renderers);
    return true;
}

void StaticBatches::Rebuild(const std::vector<const MeshRenderer*>& renderers) {
    snapshots_.clear();
    std::vector<Placed> placed;
    for (const MeshRenderer* renderer : renderers) {
        snapshots_.push_back(SnapshotOf(*renderer));
        const Snapshot& s = snapshots_.back();
        Vec3 centre = (renderer->worldBounds().min + renderer->worldBounds().max) * 0.5f;
        placed.push_back({s.mesh->id(), textures_.Get(s.material.mainTexture),
                          s.material.shading == Shading::Lit, s.layer, Cell(centre.x),
                          Cell(centre.y), Cell(centre.z), snapshots_.size() - 1});
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.key() < b.key(); });

    std::vector<MeshInstance> instances;
    chunks_.clear();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Snapshot& s = snapshots_[placed[i].snapshot];
        if (i == 0 || placed[i].key() != placed[i - 1].key()) {
            chunks_.push_back({s.mesh, placed[i].texture, placed[i].lit, s.layer,
                               s.renderer->worldBounds(), instances.size(), 0});
        }
        Chunk& chunk = chunks_.back();
        chunk.bounds = chunk.bounds.Union(s.renderer->worldBounds());
        ++chunk.count;
        instances.push_back(MeshInstance::Of(*s.renderer, s.material));
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(MeshInstance), instances.data(),
                 GL_STATIC_DRAW);
}

}  // namespace satchel
