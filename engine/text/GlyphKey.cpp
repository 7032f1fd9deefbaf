/*
 * Hashes a glyph key by folding its fields into one 64-bit number.
 */
#include "engine/text/GlyphKey.h"

#include <cstdint>

namespace satchel::text {

size_t GlyphKey::Hash::operator()(const GlyphKey& key) const {
    uint64_t packed = key.codepoint;
    packed = packed * 1315423911u + static_cast<uint32_t>(key.pixelSize);
    packed = packed * 2654435761u + static_cast<uint32_t>(key.font);
    // Multiplying by 4 frees two low bits for the style: bold 2, italic 1, both 3.
    packed = packed * 4 + (key.bold ? 2 : 0) + (key.italic ? 1 : 0);
    return static_cast<size_t>(packed ^ (packed >> 29));
}

}  // namespace satchel::text
