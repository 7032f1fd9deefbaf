#pragma once
// A uniform grid of cubic cells that files colliders by the cells their bounds cover, so that
// a ray looks only at the colliders in the cells it crosses.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/physics/CellTable.h"
#include "engine/physics/IdBucket.h"

namespace satchel {

/// Collider ids filed in cubic cells. Cell k along an axis spans [(k - 0.5), (k + 0.5)) times
/// the cell size from the grid's origin, so blocks one cell across standing on the centres of
/// a level laid out with the same origin and cell size fill exactly one cell each.
/// Cells are hashed, so the grid has no edges, but the cells of a level's block (FitLevel) sit
/// in a flat array, found by their place instead of a hash; shapes too big for cells go to a
/// list of their own that every query tests.
class ColliderGrid {
public:
    using Cell = std::array<int, 3>;
    using Bucket = std::span<const std::uint32_t>;

    /// The block of cells from lo to hi (both included).
    struct CellBox {
        Cell lo{};
        Cell hi{};
    };
    /// Where an id is filed: in a block of cells, or in the list of big shapes.
    struct Placement {
        CellBox cells;
        bool large = false;
    };

    explicit ColliderGrid(float cellSize = 1.0f, Vec3 origin = Vec3::zero())
        : cellSize_(cellSize), origin_(origin) {}

    /// The edge of a cell.
    float cellSize() const { return cellSize_; }
    /// The centre of cell (0, 0, 0).
    Vec3 origin() const { return origin_; }
    /// Keeps the cells of a level in a flat array: `cells.x` along x and `cells.y` along z
    /// from cell zero (and one more all round), in the layers from just below to just above
    /// the floor's. Call while the grid is empty.
    void FitLevel(Vec2Int cells);
    /// Forgets every id and lays the grid anew (cell size, centre of cell zero, FitLevel's
    /// cells), keeping the storage it had.
    void Refit(float cellSize, Vec3 origin, Vec2Int cells);

    /// Files an id in the cells its bounds cover.
    Placement Insert(std::uint32_t id, const Bounds& bounds);
    /// Takes an id out of the cells it was filed in.
    void Remove(std::uint32_t id, const Placement& placement);
    /// Files an id for new bounds, touching the cells only when they differ from before.
    Placement Move(std::uint32_t id, const Placement& old, const Bounds& bounds);
    /// Forgets every id.
    void Clear();
    /// Forgets every id, keeping the grid as it was laid (a level's array included).
    void Empty();

    /// The ids too big for cells; every query tests them.
    const std::vector<std::uint32_t>& large() const { return large_; }

    /// Calls visit(id) for every id filed in a cell that the bounds touch; an id that spans
    /// several of those cells comes once per cell.
    template <class Visit>
    void ForEachNear(const Bounds& bounds, Visit visit) const;
    /// Walks the cells a ray (unit direction) crosses, nearest first, up to maxDistance, and
    /// calls visitCell(bucket, exitDistance) for each cell that holds ids; exitDistance is
    /// how far along the ray it leaves that cell. Stops when visitCell returns false.
    template <class VisitCell>
    void Traverse(Vec3 origin, Vec3 unitDirection, float maxDistance, VisitCell visitCell) const;

private:
    // The state of a walk along a ray through the cells (a 3D digital differential analyser).
    struct Walk {
        Cell cell{};
        Cell step{};
        std::array<float, 3> next{};   // distance at which the ray crosses into the next cell
        std::array<float, 3> delta{};  // distance between two crossings
        float end = 0.0f;
        float exit() const;
    };

    int CellCoordinate(float value, int axis) const;
    CellBox Cover(const Bounds& bounds) const;
    bool IsTooLarge(const CellBox& box) const;
    static std::uint64_t Key(const Cell& cell);
    static constexpr std::size_t NotInLevel = ~std::size_t{0};
    /// The cell's place in the level's array, or NotInLevel.
    std::size_t LevelIndex(const Cell& cell) const;
    /// The ids filed in the cell.
    Bucket At(const Cell& cell) const;
    void File(std::uint32_t id, const CellBox& box);
    void Unfile(std::uint32_t id, const CellBox& box);
    Bounds OccupiedBounds() const;
    bool StartWalk(Vec3 origin, Vec3 unitDirection, float maxDistance, Walk& walk) const;
    bool StepWalk(Walk& walk) const;

    float cellSize_;
    Vec3 origin_;
    CellTable cells_;
    std::vector<IdBucket> level_;  // the level's cells, where FitLevel put them
    IdBucket::Spills levelSpills_;
    CellBox levelCells_;
    std::vector<std::uint32_t> large_;
    CellBox occupied_;  // every filed cell lies inside; valid once hasCells_
    bool hasCells_ = false;
};

template <class Visit>
void ColliderGrid::ForEachNear(const Bounds& bounds, Visit visit) const {
    if (!hasCells_) return;
    CellBox box = Cover(bounds);
    for (int a = 0; a < 3; ++a) {
        box.lo[a] = std::max(box.lo[a], occupied_.lo[a]);
        box.hi[a] = std::min(box.hi[a], occupied_.hi[a]);
    }
    for (int x = box.lo[0]; x <= box.hi[0]; ++x) {
        for (int y = box.lo[1]; y <= box.hi[1]; ++y) {
            for (int z = box.lo[2]; z <= box.hi[2]; ++z) {
                for (std::uint32_t id : At({x, y, z})) visit(id);
            }
        }
    }
}

template <class VisitCell>
void ColliderGrid::Traverse(Vec3 origin, Vec3 unitDirection, float maxDistance,
                            VisitCell visitCell) const {
    Walk walk;
    if (!StartWalk(origin, unitDirection, maxDistance, walk)) return;
    do {
        Bucket bucket = At(walk.cell);
        if (!bucket.empty() && !visitCell(bucket, walk.exit())) return;
    } while (StepWalk(walk));
}

}  // namespace satchel
