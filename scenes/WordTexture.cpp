/*
 * Rasterises one line of UTF-8 text into a pixel buffer and hands that buffer to a new texture.
 * The characters are walked twice: the first pass sums their advances so that the line can be
 * centred, the second blends each glyph in at a moving pen. Both passes must skip the same
 * characters and ask for the same advances, or the line drifts off centre.
 */
#include "scenes/WordTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/text/FontSet.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasFonts.h"

namespace satchel {

namespace {

// Coverage 0 gives the paper and 255 the ink: paper 200, ink 100 and coverage 51 make 45900 / 255
// = 180.
std::uint8_t Mix(std::uint8_t paper, std::uint8_t ink, int coverage) {
    return static_cast<std::uint8_t>((paper * (255 - coverage) + ink * coverage) / 255);
}

void Stamp(PixelBuffer& picture, const text::GlyphBitmap& glyph, int penX, int baseline,
           Rgba8 ink) {
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const int x = penX + glyph.left + column;
            const int y = baseline - glyph.top + row;
            // Clipped pixel by pixel, so words wider than the picture lose their ends instead of
            // reaching outside the buffer.
            if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) continue;
            const int coverage = glyph.coverage[static_cast<size_t>(row) * glyph.width + column];
            if (coverage == 0) continue;
            Rgba8 paper = picture.At(x, y);
            picture.Set(x, y,
                        {Mix(paper.r, ink.r, coverage), Mix(paper.g, ink.g, coverage),
                         Mix(paper.b, ink.b, coverage), 255});
        }
    }
}

}  // namespace

std::shared_ptr<Texture> WordTexture(std::string_view words, int width, int height, int pixelSize,
                                     Rgba8 ink, Rgba8 paper) {
    PixelBuffer picture(width, height, paper);
    const text::FontSet& fonts = CanvasFonts::Get();
    const std::u32string characters = text::Utf8::Decode(words);
    float advance = 0.0f;
    for (char32_t c : characters) {
        const int font = fonts.FontFor(c);
        if (font >= 0) advance += fonts.Advance(font, c, true, false) * pixelSize;
    }
    const text::FontLineMetrics metrics = fonts.LineMetrics();
    const float textHeight = (metrics.ascender + metrics.descender) * pixelSize;
    float pen = (width - advance) * 0.5f;
    // Rows count downward: with height 100, ascender 40 and descender 10 in pixels, the baseline
    // is row 25 + 40 = 65.
    const int baseline =
        static_cast<int>(std::lround((height - textHeight) * 0.5f + metrics.ascender * pixelSize));
    for (char32_t c : characters) {
        const int font = fonts.FontFor(c);
        if (font < 0) continue;
        // Only the stamped position is rounded; pen keeps its fraction, so rounding errors don't
        // add up along the line.
        Stamp(picture, fonts.Render(font, c, pixelSize, true, false),
              static_cast<int>(std::lround(pen)), baseline, ink);
        pen += fonts.Advance(font, c, true, false) * pixelSize;
    }
    return std::make_shared<Texture>(std::move(picture));
}

}  // namespace satchel
