#pragma once
// One FreeType face: glyph lookup, unscaled metrics and coverage bitmaps.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/FontFile.h"
#include "engine/text/FontLineMetrics.h"
#include "engine/text/GlyphBitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace satchel::text {

/// A font face opened with FreeType. Metrics are in em, read from the font's own units, so
/// layout needs no pixel size; bitmaps are rendered at a pixel size on request.
class FontFace {
public:
    /// Extra advance, in em, of a glyph emboldened because the font has no bold face.
    static constexpr float kEmboldenEm = 1.0f / 24.0f;
    /// Horizontal shear of a glyph slanted because the font has no italic face.
    static constexpr float kSlant = 0.2f;

    /// Opens a face; nullptr and a one-line message in `error` when FreeType cannot read it.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const FontFile& file,
                                          std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// The file this face came from.
    const FontFile& File() const { return file_; }
    /// The glyph of a code point, 0 (the missing-glyph box) when the font has none.
    uint32_t GlyphIndex(char32_t codepoint) const;
    /// Ascender, descender and line height.
    FontLineMetrics LineMetrics() const;
    /// Horizontal advance of a glyph.
    float Advance(uint32_t glyph) const;
    /// Kerning between two glyphs (usually negative), 0 when the font has no kerning.
    float Kerning(uint32_t left, uint32_t right) const;
    /// The glyph's coverage bitmap at `pixelSize` pixels per em, optionally emboldened and
    /// slanted; an empty bitmap when the glyph cannot be rendered.
    GlyphBitmap Render(uint32_t glyph, int pixelSize, bool embolden, bool slant);

private:
    FontFace(FT_FaceRec_* face, FontFile file);
    float ToEm(long fontUnits) const;

    FT_FaceRec_* face_;
    FontFile file_;
    mutable std::unordered_map<uint32_t, float> advances_;
};

}  // namespace satchel::text
