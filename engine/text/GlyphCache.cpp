/*
 * Looks a glyph up by its key and renders it through the font set on a miss.
 */
#include "engine/text/GlyphCache.h"

#include <utility>

#include "engine/text/FontSet.h"

namespace satchel::text {

const GlyphBitmap& GlyphCache::Get(const GlyphKey& key) {
    const auto kept = bitmaps_.find(key);
    if (kept != bitmaps_.end()) return kept->second;
    GlyphBitmap bitmap =
        fonts_.Render(key.font, key.codepoint, key.pixelSize, key.bold, key.italic);
    // Rehashing moves no elements, so references returned earlier survive this insertion.
    return bitmaps_.emplace(key, std::move(bitmap)).first->second;
}

}  // namespace satchel::text
