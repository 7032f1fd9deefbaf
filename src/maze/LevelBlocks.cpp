#include "src/maze/LevelBlocks.h"

#include <cmath>
#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MultiBoxCollider.h"
#include "engine/render/BoxOccluders.h"
#include "engine/render/MeshRenderer.h"

namespace satchel {

namespace {

constexpr float kEpsilon = 1e-4f;

// The outward normal of each side a neighbour may cover, and the cell step towards it.
struct SideStep {
    int axis;
    float sign;
    Vec2Int cell;
};
constexpr std::array<SideStep, 4> kSideSteps = {
    SideStep{0, 1.0f, {1, 0}}, SideStep{0, -1.0f, {-1, 0}}, SideStep{2, 1.0f, {0, 1}},
    SideStep{2, -1.0f, {0, -1}}};

bool Near(float a, float b) {
    return std::fabs(a - b) <= kEpsilon;
}

bool IsUnturnedAndUnscaled(const Transform& transform) {
    Quat turn = transform.rotation();
    Vec3 scale = transform.lossyScale();
    return Near(std::fabs(turn.w), 1.0f) && Near(scale.x, 1.0f) && Near(scale.y, 1.0f) &&
           Near(scale.z, 1.0f);
}

// Every corner of the mesh lies on a corner of its bounds: it is a box, whose side faces
// are covered whole by an equal box next to it.
bool IsBox(const Mesh& mesh) {
    const Bounds& bounds = mesh.bounds();
    for (const Mesh::Vertex& v : mesh.vertices()) {
        for (int a = 0; a < 3; ++a) {
            if (!Near(v.position[a], bounds.min[a]) && !Near(v.position[a], bounds.max[a]))
                return false;
        }
    }
    return true;
}

template <class T>
bool IsExactly(const Component& component) {
    return typeid(component) == typeid(T);
}

}  // namespace

LevelBlocks::LevelBlocks(const Template& block, Transform* parent, std::optional<Vec3> scale,
                         Vec2Int gridSize, float cellSize)
    : block_(block), parent_(parent), scale_(scale), gridSize_(gridSize), cellSize_(cellSize) {
    if (!block_) return;
    GameObject* prototype = block_.Build(nullptr);
    if (!prototype) return;
    merged_ = CanMerge(*prototype) && IsUnturnedAndUnscaled(*parent_);
    if (merged_) ReadParts(*prototype);
    // Never woken: it leaves without a hook having run.
    DestroyImmediate(prototype);
    if (merged_)
        occupied_.assign(static_cast<size_t>(gridSize_.x) * static_cast<size_t>(gridSize_.y),
                         false);
}

bool LevelBlocks::CanMerge(const GameObject& prototype) const {
    if (prototype.transform()->childCount() > 0 || !prototype.activeSelf()) return false;
    bool hasParts = false;
    for (const auto& component : prototype.components()) {
        if (component.get() == prototype.transform()) continue;
        if (!component->enabled()) return false;
        if (IsExactly<MeshRenderer>(*component)) {
            hasParts |= static_cast<const MeshRenderer&>(*component).mesh != nullptr;
        } else if (IsExactly<BoxCollider>(*component)) {
            hasParts = true;
        } else {
            return false;
        }
    }
    return hasParts;
}

void LevelBlocks::ReadParts(const GameObject& prototype) {
    name_ = prototype.name;
    tag_ = prototype.tag;
    layer_ = prototype.layer;
    blockScale_ = scale_.value_or(prototype.transform()->localScale());
    std::vector<const MeshRenderer*> drawn;
    for (const auto& component : prototype.components()) {
        if (auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
            if (renderer->mesh) drawn.push_back(renderer);
        } else if (auto* box = dynamic_cast<const BoxCollider*>(component.get())) {
            Vec3 size = Vec3::Scale(box->size(), blockScale_);
            boxes_.push_back({Vec3::Scale(box->center(), blockScale_),
                              {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)},
                              box->isTrigger()});
        }
    }
    BoxOccluders solids = SolidParts(drawn);
    for (const MeshRenderer* renderer : drawn)
        parts_.push_back(PartOf(*renderer->mesh, renderer->sharedMaterial(), solids));
}

// The block's box-shaped parts as solids, scaled as the level scales the block: a face of one
// part lying on another (a wall's top under its cap) is never seen. None when the scale
// mirrors the block, which would turn its faces inside out.
BoxOccluders LevelBlocks::SolidParts(const std::vector<const MeshRenderer*>& drawn) const {
    BoxOccluders solids;
    if (blockScale_.x <= 0 || blockScale_.y <= 0 || blockScale_.z <= 0) return solids;
    for (const MeshRenderer* renderer : drawn) {
        if (!BoxOccluders::IsClosedBox(*renderer->mesh)) continue;
        const Bounds& box = renderer->mesh->bounds();
        solids.Add({Vec3::Scale(box.min, blockScale_), Vec3::Scale(box.max, blockScale_)}, 0);
    }
    return solids;
}

LevelBlocks::Part LevelBlocks::PartOf(const Mesh& mesh, std::shared_ptr<Material> material,
                                      const BoxOccluders& solids) const {
    std::array<FaceGroup, kSides + 1> faces = FacesOf(mesh, solids);
    Part part{std::move(material), {}};
    for (std::size_t open = 0; open < part.shapes.size(); ++open) {
        FaceGroup& shape = part.shapes[open];
        for (std::size_t side = 0; side <= kSides; ++side) {
            if (side < kSides && (open & (1u << side)) == 0) continue;
            auto base = static_cast<std::uint32_t>(shape.vertices.size());
            shape.vertices.insert(shape.vertices.end(), faces[side].vertices.begin(),
                                  faces[side].vertices.end());
            for (std::uint32_t i : faces[side].indices) shape.indices.push_back(base + i);
        }
        if (shape.vertices.empty()) continue;
        shape.bounds = {shape.vertices[0].position, shape.vertices[0].position};
        for (const Mesh::Vertex& v : shape.vertices)
            shape.bounds = shape.bounds.Union({v.position, v.position});
    }
    return part;
}

// The part's triangles sorted by the side they face, each group with its own vertices, scaled
// as the level scales the block, less those lying on another part's box.
std::array<LevelBlocks::FaceGroup, LevelBlocks::kSides + 1> LevelBlocks::FacesOf(
    const Mesh& mesh, const BoxOccluders& solids) const {
    std::array<FaceGroup, kSides + 1> faces;
    bool isBox = IsBox(mesh);
    const auto& indices = mesh.indices();
    auto scaled = [&](std::uint32_t i) {
        return Vec3::Scale(mesh.vertices()[i].position, blockScale_);
    };
    std::vector<std::uint32_t> remap;
    for (int side = 0; side <= kSides; ++side) {
        FaceGroup& group = faces[static_cast<size_t>(side)];
        remap.assign(mesh.vertices().size(), ~0u);
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            if (SideOf(mesh, &indices[t], isBox) != side) continue;
            if (solids.Hides(scaled(indices[t]), scaled(indices[t + 1]), scaled(indices[t + 2]), 0))
                continue;
            for (size_t corner = t; corner < t + 3; ++corner) {
                std::uint32_t original = indices[corner];
                if (remap[original] == ~0u) {
                    Mesh::Vertex v = mesh.vertices()[original];
                    v.position = Vec3::Scale(v.position, blockScale_);
                    // Normals turn with the inverse of a scale that is not the same each way.
                    Vec3 n{v.normal.x / blockScale_.x, v.normal.y / blockScale_.y,
                           v.normal.z / blockScale_.z};
                    v.normal = n.normalized();
                    remap[original] = static_cast<std::uint32_t>(group.vertices.size());
                    group.vertices.push_back(v);
                }
                group.indices.push_back(remap[original]);
            }
        }
    }
    return faces;
}

// The side a triangle faces when it lies on that side of a box the block's width across,
// so that the neighbour's equal box covers it; otherwise kSides (always drawn).
int LevelBlocks::SideOf(const Mesh& mesh, const std::uint32_t* triangle, bool isBox) const {
    if (!isBox) return kSides;
    const Bounds& bounds = mesh.bounds();
    const auto& vertices = mesh.vertices();
    for (int side = 0; side < kSides; ++side) {
        const SideStep& step = kSideSteps[static_cast<size_t>(side)];
        int a = step.axis;
        float width = (bounds.max[a] - bounds.min[a]) * std::fabs(blockScale_[a]);
        if (width < cellSize_ - kEpsilon) continue;
        float face = step.sign > 0 ? bounds.max[a] : bounds.min[a];
        bool onFace = true;
        for (int corner = 0; corner < 3 && onFace; ++corner) {
            const Mesh::Vertex& v = vertices[triangle[corner]];
            onFace = Near(v.normal[a], step.sign) && Near(v.position[a], face);
        }
        if (onFace) return side;
    }
    return kSides;
}

bool LevelBlocks::Occupied(Vec2Int cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= gridSize_.x || cell.y >= gridSize_.y) return false;
    return occupied_[static_cast<size_t>(cell.x) * static_cast<size_t>(gridSize_.y) +
                     static_cast<size_t>(cell.y)];
}

void LevelBlocks::Place(Vec2Int cell, Vec3 position) {
    bool inGrid = cell.x >= 0 && cell.y >= 0 && cell.x < gridSize_.x && cell.y < gridSize_.y;
    if (!merged_ || !inGrid) {
        PlaceOne(position);
        return;
    }
    occupied_[static_cast<size_t>(cell.x) * static_cast<size_t>(gridSize_.y) +
              static_cast<size_t>(cell.y)] = true;
    placed_.push_back({cell, position});
}

// A block of its own, as a block that cannot be merged is built.
void LevelBlocks::PlaceOne(Vec3 position) {
    GameObject* built = Instantiate(block_, position, Quat::identity(), parent_);
    if (!built) return;
    if (scale_) built->transform()->SetLocalScale(*scale_);
    built->transform()->MarkStatic();
}

void LevelBlocks::Build() {
    if (placed_.empty()) return;
    for (Placed& block : placed_) block.open = OpenSides(block.cell);
    std::vector<std::size_t> starts = ByChunk(placed_);
    // In the parent's space, which is the world's but for where the parent stands.
    Vec3 origin = parent_->position();
    std::span<const Placed> blocks(placed_);
    for (std::size_t c = 0; c + 1 < starts.size(); ++c) {
        if (starts[c + 1] > starts[c])
            BuildChunk(blocks.subspan(starts[c], starts[c + 1] - starts[c]), origin);
    }
    placed_.clear();
    World::Get().WakePending();
}

std::size_t LevelBlocks::ChunkOf(Vec2Int cell) const {
    int along = (gridSize_.y + kChunkCells - 1) / kChunkCells;
    return static_cast<size_t>(cell.x / kChunkCells) * static_cast<size_t>(along) +
           static_cast<size_t>(cell.y / kChunkCells);
}

// Sorts the blocks by chunk, keeping their order within one; returns where each chunk's
// blocks start, and one past the last.
std::vector<std::size_t> LevelBlocks::ByChunk(std::vector<Placed>& blocks) const {
    std::vector<std::size_t> starts(ChunkOf({gridSize_.x - 1, gridSize_.y - 1}) + 2, 0);
    for (const Placed& block : blocks) ++starts[ChunkOf(block.cell) + 1];
    for (std::size_t c = 1; c < starts.size(); ++c) starts[c] += starts[c - 1];
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    std::vector<Placed> sorted(blocks.size());
    for (const Placed& block : blocks) sorted[next[ChunkOf(block.cell)]++] = block;
    blocks = std::move(sorted);
    return starts;
}

std::uint32_t LevelBlocks::OpenSides(Vec2Int cell) const {
    std::uint32_t open = 0;
    for (std::size_t side = 0; side < kSides; ++side) {
        if (!Occupied(cell + kSideSteps[side].cell)) open |= 1u << side;
    }
    return open;
}

// One object for the blocks of a chunk: a merged mesh per part, and their boxes.
void LevelBlocks::BuildChunk(std::span<const Placed> blocks, Vec3 origin) const {
    std::vector<std::shared_ptr<const Mesh>> meshes;
    bool drawsNothing = true;
    for (const Part& part : parts_) {
        meshes.push_back(MergedPart(part, blocks, origin));
        drawsNothing &= meshes.back() == nullptr;
    }
    if (drawsNothing && boxes_.empty()) return;
    GameObject* object = GameObject::Create(name_, parent_);
    object->tag = tag_;
    object->layer = layer_;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        if (!meshes[p]) continue;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = std::move(meshes[p]);
        renderer->SetSharedMaterial(parts_[p].material);
    }
    AddColliders(*object, blocks, origin);
    // Before the colliders wake, so the physics files them once as static.
    object->transform()->MarkStatic();
}

// The part of every block merged into one mesh, written once into storage of the exact size;
// its bounds come from the blocks' shapes, not from reading every vertex back.
std::shared_ptr<const Mesh> LevelBlocks::MergedPart(const Part& part,
                                                    std::span<const Placed> blocks,
                                                    Vec3 origin) const {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const Placed& block : blocks) {
        vertexCount += part.shapes[block.open].vertices.size();
        indexCount += part.shapes[block.open].indices.size();
    }
    if (indexCount == 0) return nullptr;
    std::vector<Mesh::Vertex> vertices(vertexCount);
    std::vector<std::uint32_t> indices(indexCount);
    Mesh::Vertex* vertex = vertices.data();
    std::uint32_t* index = indices.data();
    std::uint32_t base = 0;
    constexpr float kFar = std::numeric_limits<float>::infinity();
    Bounds bounds{{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
    for (const Placed& block : blocks) {
        const FaceGroup& shape = part.shapes[block.open];
        if (shape.vertices.empty()) continue;
        Vec3 offset = block.position - origin;
        for (const Mesh::Vertex& v : shape.vertices)
            *vertex++ = {v.position + offset, v.normal, v.uv};
        for (std::uint32_t i : shape.indices) *index++ = base + i;
        base += static_cast<std::uint32_t>(shape.vertices.size());
        bounds = bounds.Union({shape.bounds.min + offset, shape.bounds.max + offset});
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices), bounds);
}

// One collider for the solid boxes and one for the triggers, a box per block.
void LevelBlocks::AddColliders(GameObject& object, std::span<const Placed> blocks,
                               Vec3 origin) const {
    for (bool triggers : {false, true}) {
        std::size_t perBlock = 0;
        for (const Box& box : boxes_) perBlock += box.isTrigger == triggers ? 1 : 0;
        if (perBlock == 0) continue;
        std::vector<MultiBoxCollider::Box> placed;
        placed.reserve(perBlock * blocks.size());
        for (const Placed& block : blocks) {
            Vec3 offset = block.position - origin;
            for (const Box& box : boxes_) {
                if (box.isTrigger == triggers) placed.push_back({box.center + offset, box.size});
            }
        }
        auto* collider = object.AddComponent<MultiBoxCollider>();
        collider->SetBoxes(std::move(placed));
        collider->SetIsTrigger(triggers);
    }
}

}  // namespace satchel
