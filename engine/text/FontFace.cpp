/*
 * Wraps a FreeType face that serves two separate needs. Layout reads advances, kerning and line
 * metrics in font units, which ToEm turns into fractions of the font size. Drawing sets a pixel
 * size, loads a glyph, alters its outline if asked and copies the rendered bitmap out. Because the
 * metrics are unscaled, the size set by Render does not affect them.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace satchel::text {

namespace {

// 1.0 in FreeType's 16.16 fixed-point format.
constexpr FT_Fixed kOne = 0x10000;

void Embolden(FT_Outline& outline, int pixelSize) {
    // Outline coordinates are in 1/64 pixel: at 48 pixels this is 48 * 64 / 24 = 128, or 2 pixels.
    const auto strength = static_cast<FT_Pos>(pixelSize * 64 * FontFace::kEmboldenEm);
    FT_Outline_EmboldenXY(&outline, strength, strength);
}

void Slant(FT_Outline& outline) {
    // The shear adds 0.2 * y to x, so a point 10 pixels above the baseline moves 2 pixels right
    // and the baseline stays put.
    FT_Matrix shear = {kOne, static_cast<FT_Fixed>(FontFace::kSlant * kOne), 0, kOne};
    FT_Outline_Transform(&outline, &shear);
}

// Copies the pixels because the slot belongs to the face and is overwritten by the next glyph
// loaded.
GlyphBitmap CopyBitmap(const FT_GlyphSlot slot) {
    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    // Source rows can be padded beyond the width, so they are copied one by one into a buffer
    // without gaps.
    const int pitch = std::abs(source.pitch);
    for (int row = 0; row < bitmap.height; ++row) {
        const unsigned char* line = source.buffer + static_cast<ptrdiff_t>(row) * pitch;
        std::copy(line, line + bitmap.width,
                  bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
    }
    return bitmap;
}

}  // namespace

// The caller keeps ownership of the library, which must outlive the face, since the destructor
// still hands the face back to FreeType.
std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const FontFile& file,
                                         std::string& error) {
    FT_Face face = nullptr;
    const FT_Error status = FT_New_Face(library, file.path.c_str(), file.index, &face);
    if (status != 0) {
        error = "cannot read font file '" + file.path + "' (FreeType error " +
                std::to_string(status) + ")";
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) {
        // No FontFace owns the handle yet, so it must be released here by hand.
        FT_Done_Face(face);
        error = "font file '" + file.path + "' has no scalable outlines";
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(face, file));
}

FontFace::FontFace(FT_FaceRec_* face, FontFile file) : face_(face), file_(std::move(file)) {}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

uint32_t FontFace::GlyphIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(face_, codepoint);
}

float FontFace::ToEm(long fontUnits) const {
    // With 2048 units per em, 1024 units become 0.5.
    return static_cast<float>(fontUnits) / static_cast<float>(face_->units_per_EM);
}

FontLineMetrics FontFace::LineMetrics() const {
    // FreeType gives the descender as negative below the baseline, so it is negated to a positive
    // depth.
    return {ToEm(face_->ascender), ToEm(-face_->descender), ToEm(face_->height)};
}

float FontFace::Advance(uint32_t glyph) const {
    const auto known = advances_.find(glyph);
    if (known != advances_.end()) return known->second;
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    // The result is cached, including the 0 left by a failed lookup. As this const method writes
    // to the map, threads sharing a face must not call it at the same time.
    return advances_[glyph] = ToEm(advance);
}

float FontFace::Kerning(uint32_t left, uint32_t right) const {
    if (!FT_HAS_KERNING(face_)) return 0.0f;
    FT_Vector delta = {0, 0};
    FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &delta);
    return ToEm(delta.x);
}

GlyphBitmap FontFace::Render(uint32_t glyph, int pixelSize, bool embolden, bool slant) {
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(face_, 0, pixelSize) != 0) return {};
    // Embedded bitmaps are skipped because the styling below needs an outline.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // Both changes must precede rendering, which replaces the outline in the slot with a bitmap.
    if (embolden) Embolden(slot->outline, pixelSize);
    if (slant) Slant(slot->outline);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    return CopyBitmap(slot);
}

}  // namespace satchel::text
