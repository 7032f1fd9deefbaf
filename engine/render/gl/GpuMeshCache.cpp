/*
 * Keeps one uploaded copy per mesh id and refers to the mesh itself only weakly, so a copy never
 * keeps its mesh alive; Sweep frees the copies whose mesh has gone.
 */
#include "engine/render/gl/GpuMeshCache.h"

#include "engine/render/Mesh.h"

namespace satchel {

namespace {

GpuMeshCache::Entry Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMeshCache::Entry entry;
    entry.source = mesh;
    entry.indexCount = static_cast<int>(mesh->indices().size());
    entry.buffers = MeshBuffers::Upload(mesh->vertices(), mesh->indices());
    return entry;
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [id, entry] : entries_) entry.buffers.Free();
}

// The reference survives later insertions, since an unordered_map does not move its elements, but
// not a Sweep that erases the entry.
const GpuMeshCache::Entry& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto found = entries_.find(mesh->id());
    if (found != entries_.end()) return found->second;
    return entries_.emplace(mesh->id(), Upload(mesh)).first->second;
}

void GpuMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            it->second.buffers.Free();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace satchel
