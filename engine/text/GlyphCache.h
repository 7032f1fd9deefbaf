#pragma once
// Rendered glyph bitmaps, kept so each is rendered once.

#include <cstddef>
#include <unordered_map>

#include "engine/text/GlyphBitmap.h"
#include "engine/text/GlyphKey.h"

namespace satchel::text {

class FontSet;

/// Renders glyph bitmaps on first use and keeps them. References it returns stay valid until
/// Clear(); the font set must outlive the cache.
class GlyphCache {
public:
    /// A cache over `fonts`.
    explicit GlyphCache(const FontSet& fonts) : fonts_(fonts) {}

    /// The bitmap of a glyph, rendered now if it is not kept yet.
    const GlyphBitmap& Get(const GlyphKey& key);
    /// How many bitmaps are kept.
    size_t Size() const { return bitmaps_.size(); }
    /// Forgets every bitmap (after a texture atlas is rebuilt, for instance).
    void Clear() { bitmaps_.clear(); }

private:
    const FontSet& fonts_;
    std::unordered_map<GlyphKey, GlyphBitmap, GlyphKey::Hash> bitmaps_;
};

}  // namespace satchel::text
