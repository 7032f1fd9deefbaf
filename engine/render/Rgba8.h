#pragma once
// One pixel as four bytes.

#include <cstdint>

namespace satchel {

/// An RGBA pixel, each channel 0..255.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
};

}  // namespace satchel
