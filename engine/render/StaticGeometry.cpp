/*
 * Turns many still renderers into a few world-space triangle lists. Merge files each renderer
 * under its look and the cube its centre stands in, sorts them so that one cube's renderers follow
 * each other, and appends their triangles without those the solid boxes hide. Then the faces of
 * each batch are merged, and last the triangles of each chunk are grouped by the way they look.
 * That order matters: merging rewrites the indices and the chunks' ranges, so the runs per side
 * can only be noted afterwards.
 */
#include "engine/render/StaticGeometry.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/BoxOccluders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadMerger.h"
#include "engine/render/Texture.h"

namespace satchel {

namespace {

// A renderer filed by the batch it joins and the cube it stands in.
struct Filed {
    std::size_t look;
    int cellX, cellY, cellZ;
    const MeshRenderer* renderer;

    // The look is compared first, then the cube, so sorting by this key keeps each batch's chunks
    // in one stretch. It ties references, so a comparison copies nothing.
    auto key() const { return std::tie(look, cellX, cellY, cellZ); }
};

int Cell(float coordinate) {
    // Floor rather than a plain cast, which would put both sides of zero in one cell: with an edge
    // of 4, -0.5 gives cell -1 and 3.9 gives cell 0.
    return static_cast<int>(std::floor(coordinate / StaticGeometry::kChunkSize));
}

StaticGeometry::Look LookOf(const MeshRenderer& renderer) {
    const auto& shared = renderer.sharedMaterial();
    const Material& material = shared ? *shared : *Material::Default();
    return {material.mainTexture,
            material.color,
            material.mainTextureScale,
            material.mainTextureOffset,
            material.shading == Shading::Lit,
            renderer.gameObject()->layer};
}

BoxOccluders SolidBoxes(const std::vector<const MeshRenderer*>& renderers) {
    BoxOccluders boxes;
    for (const MeshRenderer* renderer : renderers) {
        if (auto box = BoxOccluders::SolidBoxOf(*renderer))
            boxes.Add(*box, renderer->gameObject()->layer);
    }
    return boxes;
}

// The renderer's triangles in world space, less the hidden ones, added to the batch.
void Append(const MeshRenderer& renderer, const BoxOccluders& boxes, StaticGeometry::Batch& batch) {
    const Mat4& model = renderer.localToWorld();
    const Mat4& normals = renderer.normalToWorld();
    // The mesh's indices count from its own first vertex, so each is shifted by the number of
    // vertices already in the batch.
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (const Mesh::Vertex& v : renderer.mesh->vertices()) {
        batch.vertices.push_back(
            {model.MultiplyPoint3x4(v.position), normals.MultiplyVector(v.normal), v.uv});
    }
    const auto& index = renderer.mesh->indices();
    int layer = renderer.gameObject()->layer;
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        Vec3 a = batch.vertices[first + index[i]].position;
        Vec3 b = batch.vertices[first + index[i + 1]].position;
        Vec3 c = batch.vertices[first + index[i + 2]].position;
        // Only the indices of a hidden triangle are left out; its vertices stay, since other
        // triangles may share them.
        if (boxes.Hides(a, b, c, layer)) continue;
        for (std::size_t corner = 0; corner < 3; ++corner)
            batch.indices.push_back(first + index[i + corner]);
    }
}

QuadMerger::Seams SeamsOf(const StaticGeometry::Look& look) {
    // A texture without pixels counts as no texture, so its coordinates don't hold back a merge.
    if (!look.texture || look.texture->pixels().empty()) return QuadMerger::Seams::Free;
    return look.texture->wrap() == TextureWrap::Repeat ? QuadMerger::Seams::WholeRepeats
                                                       : QuadMerger::Seams::Exact;
}

// The batch's side-by-side faces merged into larger ones, each chunk's among themselves.
void MergeFaces(StaticGeometry::Batch& batch) {
    std::vector<QuadMerger::Range> ranges;
    for (const StaticGeometry::Chunk& chunk : batch.chunks)
        ranges.push_back({chunk.firstIndex, chunk.indexCount});
    QuadMerger::Merge(batch.vertices, batch.indices, ranges, SeamsOf(batch.look));
    // The ranges were pushed in chunk order, so each result goes back to the chunk at the same
    // position.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        batch.chunks[i].firstIndex = ranges[i].first;
        batch.chunks[i].indexCount = ranges[i].count;
    }
}

// Which way a triangle looks (counter-clockwise from the front in our left-handed space, this
// cross product points out of it), and on an axis side the plane it lies in.
StaticGeometry::Side SideOf(Vec3 a, Vec3 b, Vec3 c, float& level) {
    Vec3 out = Vec3::Cross(c - a, b - a);
    float length = out.magnitude();
    // A triangle without area has length 0, skips the loop and ends up in Other.
    for (int axis = 0; axis < 3 && length > 0.0f; ++axis) {
        if (std::abs(out[axis]) < length * (1.0f - 1e-6f)) continue;
        level = a[axis];
        // Follows the order of Side, two values per axis with plus first: a triangle looking down
        // has axis 1 and a negative part, so 1 * 2 + 1 = 3, MinusY.
        return static_cast<StaticGeometry::Side>(axis * 2 + (out[axis] > 0 ? 0 : 1));
    }
    return StaticGeometry::Other;
}

// Orders the chunk's triangles by the way they look and notes where each side's run lies.
void SortBySide(StaticGeometry::Batch& batch, StaticGeometry::Chunk& chunk) {
    std::array<std::vector<std::uint32_t>, StaticGeometry::kSides> bySide;
    std::array<float, StaticGeometry::kSides> rearmost{};
    for (std::uint32_t i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; i += 3) {
        const std::uint32_t* corner = &batch.indices[i];
        float level = 0.0f;
        StaticGeometry::Side side =
            SideOf(batch.vertices[corner[0]].position, batch.vertices[corner[1]].position,
                   batch.vertices[corner[2]].position, level);
        auto& run = bySide[side];
        bool plus = side % 2 == 0;
        // The first triangle of a run sets the level whatever it is; after that +X faces at 2 and
        // 5 keep 2, and -X faces at 2 and 5 keep 5.
        if (run.empty() || (plus ? level < rearmost[side] : level > rearmost[side]))
            rearmost[side] = level;
        run.insert(run.end(), corner, corner + 3);
    }
    std::uint32_t at = chunk.firstIndex;
    for (std::size_t side = 0; side < bySide.size(); ++side) {
        chunk.sides[side] = {at, static_cast<std::uint32_t>(bySide[side].size()), rearmost[side]};
        // The runs were gathered in separate lists, so writing over the chunk's indices loses
        // nothing. Together they hold as many as were read, so they fill exactly this chunk's
        // range.
        std::copy(bySide[side].begin(), bySide[side].end(), batch.indices.begin() + at);
        at += static_cast<std::uint32_t>(bySide[side].size());
    }
}

}  // namespace

std::vector<StaticGeometry::Batch> StaticGeometry::Merge(
    const std::vector<const MeshRenderer*>& renderers) {
    std::vector<Batch> batches;
    std::vector<Filed> filed;
    for (const MeshRenderer* renderer : renderers) {
        Look look = LookOf(*renderer);
        auto same = std::find_if(batches.begin(), batches.end(),
                                 [&](const Batch& b) { return b.look == look; });
        // Taken before the push: when no batch matched, this is the old size, which is where the
        // new batch lands.
        std::size_t index = static_cast<std::size_t>(same - batches.begin());
        if (same == batches.end()) batches.push_back({std::move(look), {}, {}, {}});
        // A renderer goes whole into the cube of its centre, so a chunk's bounds can reach beyond
        // its cube.
        Vec3 centre = (renderer->worldBounds().min + renderer->worldBounds().max) * 0.5f;
        filed.push_back({index, Cell(centre.x), Cell(centre.y), Cell(centre.z), renderer});
    }
    std::stable_sort(filed.begin(), filed.end(),
                     [](const Filed& a, const Filed& b) { return a.key() < b.key(); });

    // The boxes come from all the renderers before any is appended, so a block can hide faces in
    // another chunk or of another look.
    BoxOccluders boxes = SolidBoxes(renderers);
    for (std::size_t i = 0; i < filed.size(); ++i) {
        Batch& batch = batches[filed[i].look];
        const Bounds& bounds = filed[i].renderer->worldBounds();
        // Equal keys are neighbours after the sort, so a changed key means a new chunk, which
        // starts at the batch's current end.
        if (i == 0 || filed[i].key() != filed[i - 1].key()) {
            batch.chunks.push_back(
                {bounds, static_cast<std::uint32_t>(batch.indices.size()), 0, 0});
        }
        Chunk& chunk = batch.chunks.back();
        chunk.bounds = chunk.bounds.Union(bounds);
        ++chunk.renderers;
        Append(*filed[i].renderer, boxes, batch);
        chunk.indexCount = static_cast<std::uint32_t>(batch.indices.size()) - chunk.firstIndex;
    }
    for (Batch& batch : batches) {
        MergeFaces(batch);
        for (Chunk& chunk : batch.chunks) SortBySide(batch, chunk);
    }
    return batches;
}

}  // namespace satchel
