/*
 * Checks the bitmaps rendered for glyphs and the cache that keeps them. A key holds font index,
 * character, pixel size, bold and italic; Get renders on the first request and returns the stored
 * bitmap afterwards. The fonts are shared by the suite, but each test starts with an empty cache.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/text/FontSet.h"
#include "engine/text/GlyphCache.h"

namespace satchel::text {
namespace {

// Sums the coverage bytes, 0 for empty to 255 for full, so that stroke weight can be compared
// between bitmaps.
int Ink(const GlyphBitmap& bitmap) {
    return std::accumulate(bitmap.coverage.begin(), bitmap.coverage.end(), 0);
}

class GlyphCacheTest : public testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new FontSet(FontSet::Discover(FontRequest{})); }
    static void TearDownTestSuite() { delete fonts; }
    static FontSet* fonts;
    // GoogleTest builds a new fixture object for each test, after the suite setup has filled the
    // font pointer, so dereferencing it here is valid.
    GlyphCache cache{*fonts};
};
FontSet* GlyphCacheTest::fonts = nullptr;

TEST_F(GlyphCacheTest, RendersCoverageAboveTheBaseline) {
    const GlyphBitmap& glyph = cache.Get({0, U'好', 32, false, false});
    EXPECT_GT(glyph.width, 20);
    // At 32 pixels a Chinese character nearly fills its em square; the bounds leave room for side
    // bearings and antialiased edges. The top is counted in rows above the baseline.
    EXPECT_LE(glyph.width, 34);
    EXPECT_GT(glyph.height, 20);
    EXPECT_GT(glyph.top, 20);
    EXPECT_LE(glyph.top, 32);
    ASSERT_EQ(glyph.coverage.size(), static_cast<size_t>(glyph.width * glyph.height));
    EXPECT_EQ(*std::max_element(glyph.coverage.begin(), glyph.coverage.end()), 255);
}

TEST_F(GlyphCacheTest, ASpaceHasNoBitmap) {
    EXPECT_TRUE(cache.Get({0, U' ', 32, false, false}).coverage.empty());
}

TEST_F(GlyphCacheTest, KeepsEachBitmapOnce) {
    // Size 24, size 25 and bold 24 are three separate keys, and the fourth request hits the first.
    // Comparing addresses also shows that later insertions do not move a stored bitmap.
    const GlyphBitmap* first = &cache.Get({0, U'价', 24, false, false});
    cache.Get({0, U'价', 25, false, false});
    cache.Get({0, U'价', 24, true, false});
    EXPECT_EQ(&cache.Get({0, U'价', 24, false, false}), first);
    EXPECT_EQ(cache.Size(), 3u);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(GlyphCacheTest, LargerPixelSizesGiveLargerBitmaps) {
    EXPECT_GT(cache.Get({0, U'值', 48, false, false}).height,
              cache.Get({0, U'值', 24, false, false}).height);
}

TEST_F(GlyphCacheTest, SyntheticBoldAddsInk) {
    // Both references are held across the second Get, which relies on cached bitmaps staying in
    // place.
    const GlyphBitmap& regular = cache.Get({0, U'背', 40, false, false});
    const GlyphBitmap& bold = cache.Get({0, U'背', 40, true, false});
    // Bold must add more than a tenth: if the regular glyph sums to 1000, the bold one needs over
    // 1100.
    EXPECT_GT(Ink(bold), Ink(regular) * 11 / 10);
    EXPECT_GE(bold.width, regular.width + 1);
}

TEST_F(GlyphCacheTest, SyntheticItalicLeansRight) {
    const GlyphBitmap& regular = cache.Get({0, U'l', 40, false, false});
    const GlyphBitmap& italic = cache.Get({0, U'l', 40, false, true});
    // A shear of kSlant widens an upright stroke by about its height times kSlant.
    EXPECT_GE(italic.width,
              regular.width + static_cast<int>(regular.height * FontFace::kSlant) - 2);
    EXPECT_EQ(italic.height, regular.height);
}

}  // namespace
}  // namespace satchel::text
