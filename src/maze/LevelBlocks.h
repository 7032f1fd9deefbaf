#pragma once
// One block template (a wall, a floor tile) laid on many cells of a level as a few objects.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"

namespace satchel {

class BoxOccluders;
class Material;
class MeshRenderer;
class Transform;

/// Lays copies of one block on the cells of a level, static and unturned. A block that is
/// nothing but meshes and boxes on one object is not built once per cell: the cells fall into
/// square chunks, and each chunk is one object that draws every part of the block merged into
/// one mesh, leaving out the side faces a neighbouring block covers and the faces lying on
/// another of the block's box-shaped parts (a wall's top under its cap), and carries the
/// block's boxes for every block in one collider (a ray meets as many boxes as it met blocks).
/// Any other block, or a parent that is turned or scaled, is instantiated once per cell as
/// before. Cells step along world x and z.
class LevelBlocks {
public:
    /// The cells a chunk spans along each side.
    static constexpr int kChunkCells = 8;

    /// Blocks of `block` under `parent` on the cells of a `gridSize` grid `cellSize` apart,
    /// each scaled by `scale` (or the template's own scale). The template is built once here
    /// to see what it is made of.
    LevelBlocks(const Template& block, Transform* parent, std::optional<Vec3> scale,
                Vec2Int gridSize, float cellSize);

    /// A block on the cell, its centre at this world position.
    void Place(Vec2Int cell, Vec3 position);
    /// Builds the chunks of the merged blocks placed so far (the others stand already).
    void Build();

private:
    // The sides of a block whose faces a neighbour may cover: +x, -x, +z, -z; then the rest.
    static constexpr int kSides = 4;
    // Triangles of one part facing one side, with their own vertices, scaled for the level,
    // and the box around those vertices.
    struct FaceGroup {
        std::vector<Mesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Bounds bounds;
    };
    // A part as drawn for each set of sides left open (a bit per side): what the blocks next
    // to it leave to be seen, ready to copy in one go.
    struct Part {
        std::shared_ptr<Material> material;
        std::array<FaceGroup, 1u << kSides> shapes;
    };
    struct Box {
        Vec3 center;
        Vec3 size;
        bool isTrigger = false;
    };
    struct Placed {
        Vec2Int cell;
        Vec3 position;
        std::uint32_t open = 0;  // the sides no neighbour covers, a bit each
    };

    bool CanMerge(const GameObject& prototype) const;
    void ReadParts(const GameObject& prototype);
    BoxOccluders SolidParts(const std::vector<const MeshRenderer*>& drawn) const;
    Part PartOf(const Mesh& mesh, std::shared_ptr<Material> material,
                const BoxOccluders& solids) const;
    std::array<FaceGroup, kSides + 1> FacesOf(const Mesh& mesh, const BoxOccluders& solids) const;
    int SideOf(const Mesh& mesh, const std::uint32_t* triangle, bool isBox) const;
    bool Occupied(Vec2Int cell) const;
    std::uint32_t OpenSides(Vec2Int cell) const;
    void PlaceOne(Vec3 position);
    std::size_t ChunkOf(Vec2Int cell) const;
    std::vector<std::size_t> ByChunk(std::vector<Placed>& blocks) const;
    void BuildChunk(std::span<const Placed> blocks, Vec3 origin) const;
    std::shared_ptr<const Mesh> MergedPart(const Part& part, std::span<const Placed> blocks,
                                           Vec3 origin) const;
    void AddColliders(GameObject& object, std::span<const Placed> blocks, Vec3 origin) const;

    Template block_;
    Transform* parent_;
    std::optional<Vec3> scale_;
    Vec2Int gridSize_;
    float cellSize_;
    bool merged_ = false;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Vec3 blockScale_ = Vec3::one();
    std::vector<Part> parts_;
    std::vector<Box> boxes_;
    std::vector<Placed> placed_;
    std::vector<bool> occupied_;
};

}  // namespace satchel
