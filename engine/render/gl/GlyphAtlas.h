#pragma once
// Glyph bitmaps packed into one GL texture for the canvas text.

#include <unordered_map>

#include "engine/math/Vec2.h"
#include "engine/text/GlyphKey.h"

namespace satchel {

namespace text {
class FontSet;
}

/// A square single-channel texture holding the coverage bitmaps of the glyphs drawn so far,
/// packed in shelves. A glyph is rendered by engine/text on first use and copied in; when the
/// atlas is full the caller clears it and lays the frame's glyphs in afresh. A small block of
/// full coverage stays in its corner, so that plain rectangles can be drawn from the atlas in
/// the same draw as the text around them. Needs a current GL context.
class GlyphAtlas {
public:
    /// Where a glyph's bitmap sits and how it hangs from the pen position.
    struct Placement {
        /// Texture coordinates of the bitmap's top-left and bottom-right corners.
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
        /// Bitmap size in pixels.
        int width = 0;
        int height = 0;
        /// Pixels from the pen position right to the bitmap, and from the baseline up to it.
        int left = 0;
        int top = 0;
    };
    /// What a lookup found.
    enum class Lookup {
        Found,  // the placement is filled in
        Blank,  // the glyph has no pixels (a space): nothing to draw
        Full,   // no room left: Clear and start again
    };

    /// An atlas of `size` × `size` pixels.
    explicit GlyphAtlas(int size);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    /// Finds a glyph, rendering it with `fonts` and copying it in on first use.
    Lookup Find(const text::GlyphKey& key, const text::FontSet& fonts, Placement& placement);
    /// Forgets every glyph and blanks the texture.
    void Clear();
    /// The GL texture (coverage in the red channel).
    unsigned texture() const { return texture_; }
    /// A texture coordinate of full coverage, whose neighbours are all full too.
    Vec2 solid() const;

private:
    // Fills the texture with zero coverage but for the solid block, and starts the shelves.
    void Blank();
    // Lays the first shelf just after the solid block.
    void StartShelves();
    // Reserves a w × h area; false when it does not fit.
    bool Reserve(int width, int height, int& x, int& y);

    int size_;
    unsigned texture_ = 0;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool inked_ = false;  // a glyph's pixels were written since the texture was blanked
    // A blank glyph is kept with a zero-sized placement.
    std::unordered_map<text::GlyphKey, Placement, text::GlyphKey::Hash> glyphs_;
};

}  // namespace satchel
