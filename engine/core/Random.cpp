/*
 * Every draw advances the same four words through NextUInt, so the seed and the exact order of
 * calls together decide each result.
 */
#include "engine/core/Random.h"

namespace satchel {

void Random::InitState(std::uint32_t seed) {
    // Spread the seed over the four words so that nearby seeds give unrelated streams.
    state_[0] = seed;
    for (int i = 1; i < 4; ++i) state_[i] = 1812433253u * state_[i - 1] + 1u;
    // From an all-zero state every later draw would be 0.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = state_[0] ^ (state_[0] << 11);
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
    return state_[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of the full int range, 4294967295, overflows int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::value() {
    // The 23 bits kept reach 8388607, which gives exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace satchel
