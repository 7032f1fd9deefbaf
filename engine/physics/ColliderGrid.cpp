/*
 * Files shapes under the grid cells their bounds cover and walks rays through those cells. Cells
 * around the level's floor sit in a flat array, others in a hash table, and shapes covering too
 * many cells go into a separate list. Insert and Move return a Placement that must be handed back
 * later, since it tells where the id was filed. A ray query begins with StartWalk and, if that
 * succeeds, alternates between reading the current cell and StepWalk.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace satchel {

namespace {

// Cell coordinates are packed into one 64-bit key, 21 bits per axis.
constexpr int CoordinateBits = 21;
constexpr int CoordinateLimit = (1 << (CoordinateBits - 1)) - 1;
// A shape covering more cells than this is tested by every query instead.
constexpr long MaxCellsPerShape = 64;
// The layers of a level's array, around the floor's cell: the floor's slabs lie on the
// boundary below it, monsters stand in the one above.
constexpr int LowestLevelLayer = -1;
constexpr int HighestLevelLayer = 1;
// Shapes are filed slightly shrunk, so that a face lying on a cell boundary does not file
// the shape in the neighbouring cell as well.
constexpr float BoundaryInset = 1e-4f;
constexpr float Unbounded = std::numeric_limits<float>::infinity();

}  // namespace

// The distance along the ray at which it leaves the current cell, or the walk's end if that comes
// first.
float ColliderGrid::Walk::exit() const {
    return std::min({next[0], next[1], next[2], end});
}

int ColliderGrid::CellCoordinate(float value, int axis) const {
    // Cells are centred on multiples of the cell size: with size 4 and origin 0, cell 1 runs from
    // 2 up to but not including 6.
    float cell = std::floor((value - origin_[axis]) / cellSize_ + 0.5f);
    // Clamped one past the packable range, so such shapes count as too large to file.
    float limit = static_cast<float>(CoordinateLimit + 1);
    return static_cast<int>(std::clamp(cell, -limit, limit));
}

ColliderGrid::CellBox ColliderGrid::Cover(const Bounds& bounds) const {
    CellBox box;
    float inset = BoundaryInset * cellSize_;
    for (int a = 0; a < 3; ++a) {
        box.lo[a] = CellCoordinate(bounds.min[a] + inset, a);
        box.hi[a] = CellCoordinate(bounds.max[a] - inset, a);
        // The inset can turn a thin shape inside out. With cells of size 4, a flat slab at 2 gets
        // low cell 1 and high cell 0, so its middle decides and it is filed in cell 1 alone.
        if (box.hi[a] < box.lo[a]) {
            box.lo[a] = box.hi[a] = CellCoordinate((bounds.min[a] + bounds.max[a]) * 0.5f, a);
        }
    }
    return box;
}

bool ColliderGrid::IsTooLarge(const CellBox& box) const {
    long cells = 1;
    for (int a = 0; a < 3; ++a) {
        if (box.lo[a] < -CoordinateLimit || box.hi[a] > CoordinateLimit) return true;
        cells *= static_cast<long>(box.hi[a]) - box.lo[a] + 1;
        // Stopping inside the loop also keeps the product small: at most 64 is ever multiplied by
        // another axis.
        if (cells > MaxCellsPerShape) return true;
    }
    return false;
}

std::uint64_t ColliderGrid::Key(const Cell& cell) {
    std::uint64_t key = 0;
    for (int a = 0; a < 3; ++a) {
        // Filed coordinates start at -1048575, so biased values run from 1 to 2097151. They fit in
        // 21 bits, and the key is never 0, which CellTable reserves for empty slots.
        int biased = cell[a] + CoordinateLimit + 1;
        key = (key << CoordinateBits) | static_cast<std::uint64_t>(biased);
    }
    return key;
}

// Placements handed out earlier are void after this, because the filings are dropped and cell
// numbers change meaning; shapes have to be inserted again.
void ColliderGrid::Refit(float cellSize, Vec3 origin, Vec2Int cells) {
    Clear();
    cellSize_ = cellSize;
    origin_ = origin;
    FitLevel(cells);
}

void ColliderGrid::FitLevel(Vec2Int cells) {
    // One extra cell on each side takes in shapes standing on the level's edge. A level of 10 by 8
    // cells gets 12 * 3 * 10 = 360 buckets.
    levelCells_.lo = {-1, LowestLevelLayer, -1};
    levelCells_.hi = {cells.x, HighestLevelLayer, cells.y};
    std::size_t count = 1;
    for (int a = 0; a < 3; ++a)
        count *= static_cast<std::size_t>(levelCells_.hi[a] - levelCells_.lo[a] + 1);
    level_.assign(count, IdBucket{});
    levelSpills_.Clear();
}

std::size_t ColliderGrid::LevelIndex(const Cell& cell) const {
    if (level_.empty()) return NotInLevel;
    std::size_t index = 0;
    // Layer by layer, each x major: a level's walls, filed in one layer, lie close together.
    for (int a : {1, 0, 2}) {
        if (cell[a] < levelCells_.lo[a] || cell[a] > levelCells_.hi[a]) return NotInLevel;
        auto size = static_cast<std::size_t>(levelCells_.hi[a] - levelCells_.lo[a] + 1);
        // In that 10 by 8 level, cell (0, 0, 0) goes from 1 for the layer to 1 * 12 + 1 = 13, then
        // to 13 * 10 + 1 = 131.
        index = index * size + static_cast<std::size_t>(cell[a] - levelCells_.lo[a]);
    }
    return index;
}

ColliderGrid::Bucket ColliderGrid::At(const Cell& cell) const {
    std::size_t index = LevelIndex(cell);
    if (index != NotInLevel) return level_[index].View(levelSpills_);
    return cells_.Find(Key(cell));
}

void ColliderGrid::File(std::uint32_t id, const CellBox& box) {
    for (int x = box.lo[0]; x <= box.hi[0]; ++x) {
        for (int y = box.lo[1]; y <= box.hi[1]; ++y) {
            for (int z = box.lo[2]; z <= box.hi[2]; ++z) {
                std::size_t index = LevelIndex({x, y, z});
                if (index != NotInLevel) {
                    level_[index].Add(id, levelSpills_);
                } else {
                    cells_.Add(Key({x, y, z}), id);
                }
            }
        }
    }
    // Until the first shape is filed, occupied_ holds nothing meaningful, so it is replaced rather
    // than widened.
    if (!hasCells_) {
        occupied_ = box;
        hasCells_ = true;
        return;
    }
    for (int a = 0; a < 3; ++a) {
        occupied_.lo[a] = std::min(occupied_.lo[a], box.lo[a]);
        occupied_.hi[a] = std::max(occupied_.hi[a], box.hi[a]);
    }
}

// The box must be the one the id was filed with. occupied_ is not shrunk here; a region that is
// too wide only makes rays visit empty cells.
void ColliderGrid::Unfile(std::uint32_t id, const CellBox& box) {
    for (int x = box.lo[0]; x <= box.hi[0]; ++x) {
        for (int y = box.lo[1]; y <= box.hi[1]; ++y) {
            for (int z = box.lo[2]; z <= box.hi[2]; ++z) {
                std::size_t index = LevelIndex({x, y, z});
                if (index != NotInLevel) {
                    level_[index].Remove(id, levelSpills_);
                } else {
                    cells_.Remove(Key({x, y, z}), id);
                }
            }
        }
    }
}

ColliderGrid::Placement ColliderGrid::Insert(std::uint32_t id, const Bounds& bounds) {
    Placement placement{Cover(bounds), false};
    placement.large = IsTooLarge(placement.cells);
    if (placement.large) {
        large_.push_back(id);
    } else {
        File(id, placement.cells);
    }
    return placement;
}

void ColliderGrid::Remove(std::uint32_t id, const Placement& placement) {
    if (!placement.large) {
        Unfile(id, placement.cells);
        return;
    }
    auto found = std::find(large_.begin(), large_.end(), id);
    if (found != large_.end()) large_.erase(found);
}

ColliderGrid::Placement ColliderGrid::Move(std::uint32_t id, const Placement& old,
                                           const Bounds& bounds) {
    CellBox cells = Cover(bounds);
    // A shape moving within its cells needs no refiling, which makes small movements cheap. The
    // caller must still keep the new bounds itself, as the grid stores only ids.
    if (!old.large && cells.lo == old.cells.lo && cells.hi == old.cells.hi) return old;
    // The old filing goes first, so that cells covered both before and after do not hold the id
    // twice.
    Remove(id, old);
    return Insert(id, bounds);
}

void ColliderGrid::Empty() {
    // This has to be read before Clear empties level_. The level's size is recovered from the high
    // corner, where FitLevel stored it unchanged.
    bool fitted = !level_.empty();
    Vec2Int cells{levelCells_.hi[0], levelCells_.hi[2]};
    Clear();
    if (fitted) FitLevel(cells);
}

void ColliderGrid::Clear() {
    cells_.Clear();
    level_.clear();
    levelSpills_.Clear();
    large_.clear();
    hasCells_ = false;
}

Bounds ColliderGrid::OccupiedBounds() const {
    Bounds bounds;
    for (int a = 0; a < 3; ++a) {
        // The half cell reaches from a cell's centre to its face: cells 0 to 1 of size 4 around
        // origin 0 span -2 to 6.
        bounds.min[a] = origin_[a] + (static_cast<float>(occupied_.lo[a]) - 0.5f) * cellSize_;
        bounds.max[a] = origin_[a] + (static_cast<float>(occupied_.hi[a]) + 0.5f) * cellSize_;
    }
    return bounds;
}

// The direction must have unit length for the walk's distances to compare with maxDistance. Shapes
// in large_ take no part, so a false result says nothing about them.
bool ColliderGrid::StartWalk(Vec3 origin, Vec3 unitDirection, float maxDistance, Walk& walk) const {
    if (!hasCells_) return false;
    // Only the stretch of the ray inside the filed cells is walked.
    Bounds region = OccupiedBounds();
    // The ray is cut against one pair of faces per axis. Starting from 0 leaves out everything
    // behind the origin.
    float start = 0.0f;
    float end = maxDistance;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to these faces is either between them all along or never, and dividing by
        // zero is avoided.
        if (unitDirection[a] == 0.0f) {
            if (origin[a] < region.min[a] || origin[a] > region.max[a]) return false;
            continue;
        }
        float near = (region.min[a] - origin[a]) / unitDirection[a];
        float far = (region.max[a] - origin[a]) / unitDirection[a];
        // A ray running towards lower coordinates meets the high face first.
        if (near > far) std::swap(near, far);
        start = std::max(start, near);
        end = std::min(end, far);
    }
    // The ray leaves one pair of faces before entering another, or the region lies behind it or
    // out of reach.
    if (start > end) return false;
    Vec3 entry = origin + unitDirection * start;
    walk.end = end;
    for (int a = 0; a < 3; ++a) {
        // The entry point lies on the region's face, where rounding may choose the cell just
        // outside.
        walk.cell[a] = std::clamp(CellCoordinate(entry[a], a), occupied_.lo[a], occupied_.hi[a]);
        float along = unitDirection[a];
        if (along == 0.0f) {
            walk.step[a] = 0;
            // An infinite distance keeps StepWalk from ever crossing a boundary on this axis.
            walk.next[a] = walk.delta[a] = Unbounded;
            continue;
        }
        walk.step[a] = along > 0.0f ? 1 : -1;
        float side = 0.5f * static_cast<float>(walk.step[a]);
        float boundary = origin_[a] + (static_cast<float>(walk.cell[a]) + side) * cellSize_;
        // Distances count from the ray's origin, not the entry point, to match walk.end. With size
        // 4 and grid origin 0, a ray from x = 1 along +x crosses at 1, then every 4 units: 5, 9
        // and so on.
        walk.next[a] = (boundary - origin[a]) / along;
        walk.delta[a] = cellSize_ / std::fabs(along);
    }
    return true;
}

bool ColliderGrid::StepWalk(Walk& walk) const {
    // The nearest boundary decides the axis. On a tie the lower axis goes first and the other
    // follows in the next step, so the walk passes through a face neighbour instead of jumping
    // diagonally.
    int axis = 0;
    if (walk.next[1] < walk.next[axis]) axis = 1;
    if (walk.next[2] < walk.next[axis]) axis = 2;
    if (walk.next[axis] >= walk.end) return false;
    walk.cell[axis] += walk.step[axis];
    // Past the occupied range no cell on this straight path can hold an id. The walk is over then,
    // and its cell must not be used.
    if (walk.cell[axis] < occupied_.lo[axis] || walk.cell[axis] > occupied_.hi[axis]) return false;
    walk.next[axis] += walk.delta[axis];
    return true;
}

}  // namespace satchel
