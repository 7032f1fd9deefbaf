/*
 * Checks loading, per-character font choice and measurement on a font set. The first tests build
 * sets by hand, one from a broken file and one from nothing; the rest share a set discovered from
 * the installed fonts. In that set font 0 is the Chinese font and font 1 the Latin fallback, and
 * measures are in em, to be multiplied by the font size.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/text/FontLocator.h"
#include "engine/text/FontSet.h"

namespace satchel::text {
namespace {

const std::string kNotAFont = std::string(SATCHEL_FIXTURES) + "/text/not-a-font.ttf";

TEST(FontSetTest, AnUnreadableFileIsNamedAndLeftOut) {
    FontSource broken;
    broken.regular = {kNotAFont, 0};
    const FontSet fonts({broken});
    EXPECT_NE(fonts.Error().find("'" + kNotAFont + "'"), std::string::npos) << fonts.Error();
    EXPECT_EQ(fonts.FontCount(), 0);
}

TEST(FontSetTest, WithoutFontsMeasuresStillAnswer) {
    const FontSet fonts(std::vector<FontSource>{});
    // Index -1 means no font, and the measuring calls accept it: Advance answers with a fixed
    // width and Render with an empty bitmap, so callers need no special case.
    EXPECT_EQ(fonts.FontFor(U'a'), -1);
    EXPECT_FLOAT_EQ(fonts.Advance(-1, U'a', false, false), FontSet::kNoFontAdvance);
    EXPECT_EQ(fonts.Render(-1, U'a', 16, false, false).width, 0);
}

// The set is loaded once for the suite, before its first test, and deleted after its last. Tests
// share it and must not change it, or their results would depend on run order.
class LoadedFontsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new FontSet(FontSet::Discover(FontRequest{})); }
    static void TearDownTestSuite() { delete fonts; }
    static FontSet* fonts;
};
FontSet* LoadedFontsTest::fonts = nullptr;

TEST_F(LoadedFontsTest, LoadsTheLocatedFontsInOrder) {
    const FontLocator::Result found = FontLocator::Locate(FontRequest{});
    ASSERT_EQ(fonts->FontCount(), static_cast<int>(found.sources.size()));
    for (int font = 0; font < fonts->FontCount(); ++font) {
        // A font's index is its position in the located list, which FontFor results and glyph keys
        // rely on.
        EXPECT_EQ(fonts->Font(font).Regular().File(), found.sources[font].regular);
    }
}

TEST_F(LoadedFontsTest, PerGlyphFallbackToTheSecondFont) {
    ASSERT_EQ(fonts->FontCount(), 2);
    const char32_t onlyInFallback = U'\u2600';  // a sun symbol the Chinese font lacks
    // Glyph index 0 is the missing-glyph box. This guard makes sure the symbol really needs the
    // fallback, otherwise the check below would prove nothing.
    ASSERT_EQ(fonts->Font(0).Regular().GlyphIndex(onlyInFallback), 0u);
    EXPECT_EQ(fonts->FontFor(U'价'), 0);
    EXPECT_EQ(fonts->FontFor(onlyInFallback), 1);
    EXPECT_EQ(fonts->FontFor(U'\U0010FFFD'), 0);  // no font has it: the primary's box
}

TEST_F(LoadedFontsTest, MetricsAreInEm) {
    const FontLineMetrics metrics = fonts->LineMetrics();
    // The descender is a positive distance below the baseline, so it can be added to the ascender.
    // The small tolerance absorbs float rounding.
    EXPECT_GT(metrics.ascender, 0.5f);
    EXPECT_GT(metrics.descender, 0.0f);
    EXPECT_GE(metrics.lineHeight, metrics.ascender + metrics.descender - 1e-4f);
    EXPECT_NEAR(fonts->Advance(0, U'好', false, false), 1.0f, 0.05f);
    EXPECT_LT(fonts->Advance(0, U'i', false, false), fonts->Advance(0, U'W', false, false));
}

TEST_F(LoadedFontsTest, SyntheticBoldWidensTheAdvance) {
    const FontFamily::Choice choice = fonts->Font(0).Pick(true, false);
    ASSERT_TRUE(choice.embolden) << "the Chinese font has no bold face of its own";
    // Emboldening thickens the strokes, so the advance grows by the same fixed amount; slanting
    // leaves the advance alone.
    EXPECT_FLOAT_EQ(fonts->Advance(0, U'好', true, false),
                    fonts->Advance(0, U'好', false, false) + FontFace::kEmboldenEm);
    EXPECT_FLOAT_EQ(fonts->Advance(0, U'好', false, true), fonts->Advance(0, U'好', false, false));
}

TEST_F(LoadedFontsTest, KerningComesFromTheFontWhenItHasSome) {
    // The Chinese font has no kerning table; the Latin fallback has one.
    EXPECT_EQ(fonts->Kerning(0, U'A', U'V', false, false), 0.0f);
    // Kerning is in em and negative when a pair moves closer. The lower bound catches a value left
    // in font units or pixels.
    const float kerning = fonts->Kerning(1, U'A', U'V', false, false);
    EXPECT_LT(kerning, 0.0f);
    EXPECT_GT(kerning, -0.3f);
}

TEST_F(LoadedFontsTest, AFontsOwnStyledFacesAreUsed) {
    const FontFamily& latin = fonts->Font(1);
    // Spelling out std::pair once fixes the element type, so the other braces can follow it.
    for (const auto& [bold, italic] : {std::pair{true, false}, {false, true}, {true, true}}) {
        const FontFamily::Choice choice = latin.Pick(bold, italic);
        EXPECT_NE(choice.face, &latin.Regular());
        EXPECT_FALSE(choice.embolden || choice.slant);
    }
    // A real bold face has its own widths. Matching the regular width plus the synthetic amount
    // would mean the bold file was not being measured.
    EXPECT_NE(fonts->Advance(1, U'W', true, false),
              fonts->Advance(1, U'W', false, false) + FontFace::kEmboldenEm);
}

}  // namespace
}  // namespace satchel::text
