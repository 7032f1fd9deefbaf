/*
 * Turns the text of a colour value into channels. A leading "#" selects the hex reader, and
 * anything else is looked up as a name without regard to case. Both ways build the result from
 * 0..255 channels, and both answer with an empty optional when the text does not fit.
 */
#include "engine/text/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

namespace satchel::text {

namespace {

// The colour names rich text understands, with their usual web values.
constexpr std::array<std::pair<std::string_view, uint32_t>, 24> kNamedColors = {{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"pink", 0xffc0cb},     {"purple", 0x800080},    {"red", 0xff0000},
    {"silver", 0xc0c0c0},  {"teal", 0x008080},     {"white", 0xffffff},     {"yellow", 0xffff00},
}};

std::string Lowercase(std::string_view value) {
    std::string lower(value);
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which bytes above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<Color> FromName(std::string_view value) {
    const std::string name = Lowercase(value);
    for (const auto& [known, rgb] : kNamedColors) {
        // Only the input is lowercased, so names in the table must be lowercase to be found.
        if (known == name) {
            // Each channel is one byte of 0xRRGGBB: orange, 0xffa500, gives 255, 165 and 0. Alpha
            // keeps its default of 255.
            return Color::FromBytes((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
        }
    }
    return std::nullopt;
}

std::optional<int> HexByte(std::string_view digits) {
    int byte = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        // Each digit shifts the earlier ones up by 16: "a5" gives 10 and then 10 * 16 + 5 = 165.
        byte = byte * 16 + digit;
    }
    return byte;
}

std::optional<Color> FromHex(std::string_view digits) {
    // The "#" is already gone here, and short forms such as three digits are refused.
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts opaque, so six digits leave it at 255, while a fourth pair overwrites it:
    // "ff000080" ends with alpha 128.
    std::array<int, 4> channels = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 < digits.size(); ++i) {
        const auto byte = HexByte(digits.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        channels[i] = *byte;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view value) {
    if (!value.empty() && value.front() == '#') return FromHex(value.substr(1));
    return FromName(value);
}

}  // namespace satchel::text
