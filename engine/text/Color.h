#pragma once
// The colour of text, kept here so that text links no other engine library.

#include <optional>
#include <string_view>

namespace satchel::text {

/// An RGBA colour of text, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Reads a colour-tag value: a name ("red", "grey", ...) or #RRGGBB / #RRGGBBAA.
    static std::optional<Color> Parse(std::string_view value);
    /// A colour from 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace satchel::text
