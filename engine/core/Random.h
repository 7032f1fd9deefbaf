#pragma once
// The one shared random generator of the game.

#include <cstdint>

namespace satchel {

/// The shared generator (xorshift128) with the game's three draws.
class Random {
public:
    /// Reseeds the shared generator.
    static void InitState(std::uint32_t seed);
    /// An integer uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A unit value uniform in [0, 1].
    static float value();
    /// A raw 32-bit draw.
    static std::uint32_t NextUInt();

private:
    static inline std::uint32_t state_[4] = {123456789u, 362436069u, 521288629u, 88675123u};
};

}  // namespace satchel
