#pragma once
// What identifies a cached glyph bitmap.

#include <cstddef>

namespace satchel::text {

/// A glyph bitmap's identity: font of the set, code point, pixel size and style.
struct GlyphKey {
    int font = 0;
    char32_t codepoint = 0;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const GlyphKey&) const = default;

    /// Hash for unordered containers.
    struct Hash {
        size_t operator()(const GlyphKey& key) const;
    };
};

}  // namespace satchel::text
