#include "engine/render/gl/GpuMeshCache.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/Mesh.h"

namespace satchel {

namespace {

void Free(GpuMeshCache::Entry& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
}

GpuMeshCache::Entry Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMeshCache::Entry entry;
    entry.source = mesh;
    entry.indexCount = static_cast<int>(mesh->indices().size());
    glGenVertexArrays(1, &entry.vertexArray);
    glBindVertexArray(entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, mesh->vertices().size() * sizeof(Mesh::Vertex),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &entry.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices().size() * sizeof(std::uint32_t),
                 mesh->indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Mesh::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Mesh::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Mesh::Vertex, uv)));
    glBindVertexArray(0);
    return entry;
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [id, entry] : entries_) Free(entry);
}

const GpuMeshCache::Entry& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto found = entries_.find(mesh->id());
    if (found != entries_.end()) return found->second;
    return entries_.emplace(mesh->id(), Upload(mesh)).first->second;
}

void GpuMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace satchel
