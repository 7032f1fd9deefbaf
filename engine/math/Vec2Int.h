#pragma once
// A pair of 32-bit integers: grid cells of mazes and item grids.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace satchel {

/// An integer 2D vector (grid positions).
struct Vec2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vec2Int() = default;
    constexpr Vec2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    static constexpr Vec2Int zero() { return {0, 0}; }
    static constexpr Vec2Int up() { return {0, 1}; }
    static constexpr Vec2Int right() { return {1, 0}; }
    static constexpr Vec2Int down() { return {0, -1}; }
    static constexpr Vec2Int left() { return {-1, 0}; }

    constexpr Vec2Int operator+(Vec2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2Int operator-(Vec2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2Int operator*(std::int32_t s) const { return {x * s, y * s}; }
    /// Component-wise division rounding towards zero.
    constexpr Vec2Int operator/(std::int32_t s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2Int&) const = default;
};

/// Hash for unordered containers of grid positions.
struct Vec2IntHash {
    std::size_t operator()(Vec2Int v) const noexcept {
        return std::hash<std::int64_t>()((static_cast<std::int64_t>(v.x) << 32) ^
                                         static_cast<std::uint32_t>(v.y));
    }
};

}  // namespace satchel
