/*
 * Keeps merged static geometry on the GPU and draws the parts a camera can see. Update compares
 * the renderers with the snapshots of the last build and, on a difference, frees and rebuilds
 * every batch. Draw then goes batch by batch: it drops chunks outside the frustum and sides facing
 * away, gathers the remaining index ranges into runs, and sends them in one multi-draw. The same
 * ranges go to the occlusion buffer from CPU copies of the positions and indices, so Update has to
 * run before the frame's draws.
 */
#include "engine/render/gl/StaticBatches.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/gl/GpuTextureCache.h"
#include "engine/render/gl/MeshShaderInputs.h"
#include "engine/render/gl/RenderStats.h"

namespace satchel {

namespace {

// The vertices are in world space already: identity matrices, and the look's colour and
// tiling for every vertex.
void SetConstantAttributes(const StaticGeometry::Look& look) {
    // A matrix attribute takes one location per column: column 2 goes to kModelAttribute + 2 as
    // (0, 0, 1, 0). These values belong to the context, not to the vertex array, so they are set
    // again for each batch.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttrib4f(kModelAttribute + column, column == 0 ? 1.0f : 0.0f,
                         column == 1 ? 1.0f : 0.0f, column == 2 ? 1.0f : 0.0f,
                         column == 3 ? 1.0f : 0.0f);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glVertexAttrib3f(kNormalAttribute + column, column == 0 ? 1.0f : 0.0f,
                         column == 1 ? 1.0f : 0.0f, column == 2 ? 1.0f : 0.0f);
    }
    glVertexAttrib4f(kColorAttribute, look.color.r, look.color.g, look.color.b, look.color.a);
    glVertexAttrib4f(kUvAttribute, look.textureScale.x, look.textureScale.y, look.textureOffset.x,
                     look.textureOffset.y);
}

// Whether the camera sees every face of the side from behind or edge on: culled anyway.
bool SeenFromBehind(StaticGeometry::Side side, const StaticGeometry::Facing& facing,
                    const Camera& camera) {
    if (side == StaticGeometry::Other) return false;
    // The sides come in pairs per axis, the even one facing plus: side 5 gives axis 2, facing
    // minus. Other has no axis, so it must be ruled out first.
    int axis = side / 2;
    bool plus = side % 2 == 0;
    if (camera.orthographic) {
        // Faces this close to edge on cover no pixel.
        constexpr float kEdgeOn = 1e-4f;
        // An orthographic camera looks along one direction everywhere, so its position does not
        // matter. With 0.5 along the axis, plus faces are skipped and minus faces kept.
        float along = camera.transform()->forward()[axis];
        return plus ? along > -kEdgeOn : along < kEdgeOn;
    }
    float eye = camera.transform()->position()[axis];
    // With plus faces at 2 and 5, rearmost is 2: an eye at 3 still sees the first from the front,
    // so the side is kept; an eye at 2 or less sees none.
    return plus ? eye <= facing.rearmost : eye >= facing.rearmost;
}

}  // namespace

StaticBatches::StaticBatches(GpuTextureCache& textures) : textures_(textures) {}

StaticBatches::~StaticBatches() {
    Free();
}

// The mesh is compared by pointer, the material by value, so a material edited in place also
// counts as a change.
bool StaticBatches::Matches(const Snapshot& snapshot, const MeshRenderer& renderer) {
    return snapshot.renderer == &renderer && snapshot.mesh == renderer.mesh &&
           snapshot.layer == renderer.gameObject()->layer &&
           snapshot.material == MaterialOf(renderer);
}

// Compares pair by pair, so the same renderers in another order also cause a rebuild.
bool StaticBatches::Unchanged(const std::vector<const MeshRenderer*>& renderers) const {
    if (renderers.size() != snapshots_.size()) return false;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!Matches(snapshots_[i], *renderers[i])) return false;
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
    for (const MeshRenderer* renderer : renderers) {
        snapshots_.push_back(
            {renderer, renderer->mesh, MaterialOf(*renderer), renderer->gameObject()->layer});
    }
    Free();
    for (StaticGeometry::Batch& batch : StaticGeometry::Merge(renderers))
        batches_.push_back(Upload(std::move(batch)));
}

StaticBatches::GpuBatch StaticBatches::Upload(StaticGeometry::Batch batch) {
    // The GPU upload and the copy of the positions read the batch before its parts are moved out
    // below.
    MeshBuffers buffers = MeshBuffers::Upload(batch.vertices, batch.indices);
    std::vector<Vec3> positions;
    positions.reserve(batch.vertices.size());
    for (const Mesh::Vertex& vertex : batch.vertices) positions.push_back(vertex.position);
    return {std::move(batch.look), std::move(batch.chunks), buffers, std::move(positions),
            std::move(batch.indices)};
}

void StaticBatches::Free() {
    for (GpuBatch& batch : batches_) {
        batch.buffers.Free();
    }
    // Clearing the list leaves no freed handle behind for the next Free, such as the destructor's.
    batches_.clear();
}

void StaticBatches::AddRun(std::uint32_t first, std::uint32_t count) {
    // Chunks seen side by side in the buffer go as one run.
    if (!counts_.empty() && runEnd_ == first) {
        counts_.back() += static_cast<int>(count);
    } else {
        counts_.push_back(static_cast<int>(count));
        // With an index buffer bound, GL takes the start as a byte offset in pointer form: index 6
        // becomes 24.
        starts_.push_back(
            reinterpret_cast<const void*>(std::size_t{first} * sizeof(std::uint32_t)));
    }
    runEnd_ = first + count;
}

namespace {

// Whether the triangles a, b, c and a, c, d make one flat quad: d in the plane of the first,
// on the other side of their shared edge.
bool FormQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Vec3 diagonal = c - a;
    Vec3 first = Vec3::Cross(diagonal, b - a);
    Vec3 second = Vec3::Cross(diagonal, d - a);
    float flatness = Vec3::Dot(first.normalized(), d - a);
    // The two normals oppose each other when b and d lie on opposite sides of the diagonal. A
    // first triangle without area gives 0 and is refused. The allowed height off the plane grows
    // with size: 0.001 for a diagonal of 10.
    return Vec3::Dot(first, second) < 0.0f && std::abs(flatness) <= 1e-4f * diagonal.magnitude();
}

}  // namespace

void StaticBatches::AddOccluders(const GpuBatch& batch, const StaticGeometry::Facing& facing,
                                 OcclusionBuffer& occlusion) {
    // A rectangle's two triangles go in whole: apart, neither covers the cells along the
    // diagonal.
    const std::uint32_t* index = batch.indices.data() + facing.firstIndex;
    const std::uint32_t* end = index + facing.indexCount;
    const std::vector<Vec3>& at = batch.positions;
    while (index + 3 <= end) {
        std::array<Vec3, 4> corners = {at[index[0]], at[index[1]], at[index[2]], Vec3{}};
        // Only the index pattern a, b, c, a, c, d, such as 0 1 2 0 2 3, is tried as a quad; other
        // pairs go in as single triangles. The bound on `end` keeps a pair within this side.
        bool quad = index + 6 <= end && index[3] == index[0] && index[4] == index[2] &&
                    FormQuad(corners[0], corners[1], corners[2], at[index[5]]);
        if (quad) corners[3] = at[index[5]];
        occlusion.AddOccluder(std::span<const Vec3>(corners.data(), quad ? 4 : 3));
        index += quad ? 6 : 3;
    }
}

void StaticBatches::Draw(const Camera& camera, const Frustum& frustum, int lit, RenderStats& stats,
                         OcclusionBuffer& occlusion) {
    for (const GpuBatch& batch : batches_) {
        if (!((camera.cullingMask >> batch.look.layer) & 1u)) continue;
        counts_.clear();
        starts_.clear();
        for (const StaticGeometry::Chunk& chunk : batch.chunks) {
            if (!frustum.Intersects(chunk.bounds)) continue;
            stats.meshInstances += chunk.renderers;
            for (std::size_t s = 0; s < chunk.sides.size(); ++s) {
                const StaticGeometry::Facing& facing = chunk.sides[s];
                if (facing.indexCount == 0) continue;
                if (SeenFromBehind(static_cast<StaticGeometry::Side>(s), facing, camera)) continue;
                stats.meshTriangles += static_cast<int>(facing.indexCount / 3);
                AddRun(facing.firstIndex, facing.indexCount);
                AddOccluders(batch, facing, occlusion);
            }
        }
        // Nothing of this look is in view, so its state changes and draw call are saved.
        if (counts_.empty()) continue;
        glBindVertexArray(batch.buffers.vertexArray);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.look.texture));
        glUniform1i(lit, batch.look.lit ? 1 : 0);
        SetConstantAttributes(batch.look);
        glMultiDrawElements(GL_TRIANGLES, counts_.data(), GL_UNSIGNED_INT, starts_.data(),
                            static_cast<GLsizei>(counts_.size()));
        ++stats.meshDraws;
    }
}

}  // namespace satchel
