#pragma once
// The small generator behind RANDOM, LIST_RANDOM and shuffles, so a seed repeats a story exactly.

#include <cstdint>

namespace satchel::story {

/// The Park-Miller "minimal standard" generator: next = s * 48271 mod (2^31 - 1).
class ParkMillerRandom {
public:
    /// A generator started from that seed (any value; non-positive ones are moved into range).
    explicit ParkMillerRandom(std::int64_t seed);
    /// The next number, in [1, 2^31 - 2].
    int Next();

private:
    std::int64_t state;
};

}  // namespace satchel::story
