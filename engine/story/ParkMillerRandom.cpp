/*
 * Steps a 64-bit state by multiplication and remainder, so equal seeds give equal sequences.
 */
#include "engine/story/ParkMillerRandom.h"

namespace satchel::story {

namespace {

constexpr std::int64_t Modulus = 2147483647;

}  // namespace

ParkMillerRandom::ParkMillerRandom(std::int64_t seed) : state(seed % Modulus) {
    // Seed 0 becomes 2147483646, because a zero state would yield zero at every draw.
    if (state <= 0) state += Modulus - 1;
}

int ParkMillerRandom::Next() {
    state = state * 48271 % Modulus;
    return static_cast<int>(state);
}

}  // namespace satchel::story
