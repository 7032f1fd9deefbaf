#pragma once
// A fixed-size 2-D array indexed [x, y].

#include <vector>

#include "engine/math/Vec2Int.h"

namespace satchel {

/// A width × height array of cells indexed by (x, y).
template <class T>
class Grid2D {
public:
    Grid2D() = default;
    Grid2D(int width, int height, T fill)
        : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return cells_.empty(); }
    bool Contains(Vec2Int p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
    T& operator[](Vec2Int p) { return cells_[Index(p)]; }
    const T& operator[](Vec2Int p) const { return cells_[Index(p)]; }
    T& At(int x, int y) { return cells_[Index({x, y})]; }
    const T& At(int x, int y) const { return cells_[Index({x, y})]; }

private:
    size_t Index(Vec2Int p) const { return static_cast<size_t>(p.x) * height_ + p.y; }
    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};

}  // namespace satchel
