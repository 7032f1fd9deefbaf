/*
 * Checks how text becomes positioned lines and glyphs: wrapping, styles, alignment, spacing,
 * overflow and kerning. Tests build settings with Box, run the layouter and read back the result,
 * in which each line refers to a run of the shared glyph list. Expected positions are derived from
 * the loaded fonts' own advances and line metrics, given in em and multiplied by the size, so they
 * do not hard-code one font's numbers. The fonts are loaded once per suite.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "engine/text/FontLocator.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextLayouter.h"
#include "engine/text/Utf8.h"

namespace satchel::text {
namespace {

class TextLayouterTest : public testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new FontSet(FontSet::Discover(FontRequest{})); }
    static void TearDownTestSuite() { delete fonts; }

    // The width of one Chinese character at `size`.
    static float Cjk(float size) { return fonts->Advance(0, U'字', false, false) * size; }

    // The text of each line.
    static std::vector<std::u32string> LineTexts(const TextLayout& layout) {
        std::vector<std::u32string> texts;
        for (const TextLine& line : layout.lines) {
            std::u32string text;
            // Lines hold no text themselves, only the start and length of their run in the glyph
            // list. A line break has no glyph, but a space at the end of a line has one.
            for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                text += layout.glyphs[g].codepoint;
            }
            texts.push_back(text);
        }
        return texts;
    }

    // The font size is fixed at 20, which the expected values below multiply by. The height
    // defaults to 1000 so that lines are not cut off unless a test asks for it.
    static TextSettings Box(float width, float height = 1000) {
        TextSettings settings;
        settings.fontSize = 20;
        settings.width = width;
        settings.height = height;
        return settings;
    }

    static FontSet* fonts;
    // Created anew for each test, after the suite setup has loaded the fonts it refers to.
    TextLayouter layouter{*fonts};
};
FontSet* TextLayouterTest::fonts = nullptr;

using Lines = std::vector<std::u32string>;

TEST_F(TextLayouterTest, ChineseWrapsBetweenAnyTwoCharacters) {
    // The box is exactly three characters wide, so a line that fills the width precisely must
    // still fit.
    const TextLayout layout = layouter.Layout("背包里的物品价值", Box(Cjk(20) * 3));
    EXPECT_EQ(LineTexts(layout), (Lines{U"背包里", U"的物品", U"价值"}));
}

TEST_F(TextLayouterTest, ClosingPunctuationNeverStartsALine) {
    // Four characters fit, but breaking after the fourth would start the next line with the full
    // stop. The break moves back one character, taking 界 down with it.
    const TextLayout layout = layouter.Layout("你好世界。再见", Box(Cjk(20) * 4));
    EXPECT_EQ(LineTexts(layout), (Lines{U"你好世", U"界。再见"}));
}

TEST_F(TextLayouterTest, LatinBreaksAtSpacesAndLongWordsAnywhere) {
    // Seven and a half n's wide: the half keeps the result clear of rounding at the edge. Twelve
    // n's without a break opportunity split as 7 and 5.
    const float width = fonts->Advance(0, U'n', false, false) * 20 * 7.5f;
    EXPECT_EQ(LineTexts(layouter.Layout("one two three", Box(width))),
              (Lines{U"one two ", U"three"}));
    EXPECT_EQ(LineTexts(layouter.Layout("nnnnnnnnnnnn", Box(width))),
              (Lines{U"nnnnnnn", U"nnnnn"}));
}

TEST_F(TextLayouterTest, LineBreaksEndLinesEvenWithoutWrapping) {
    // A box one unit wide would break after each character if wrapping were on. With it off only
    // the line breaks count, and the empty line between them is kept.
    TextSettings settings = Box(1);
    settings.wrap = false;
    const TextLayout layout = layouter.Layout("第一行\n\n第三行很长很长", settings);
    EXPECT_EQ(LineTexts(layout), (Lines{U"第一行", U"", U"第三行很长很长"}));
    // The width is that of the widest line, seven characters here, and is not limited to the box.
    EXPECT_NEAR(layout.width, Cjk(20) * 7, 1e-3);
}

TEST_F(TextLayouterTest, TagsAreNotDrawnAndStyleTheGlyphs) {
    const TextLayout layout =
        layouter.Layout("<color=#FFD700>金</color><b>币</b><size=200%>大</size>", Box(500));
    EXPECT_EQ(LineTexts(layout), (Lines{U"金币大"}));
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[0].color, Color::FromBytes(255, 215, 0));
    EXPECT_TRUE(layout.glyphs[1].bold);
    EXPECT_FLOAT_EQ(layout.glyphs[2].size, 40);
    // The bold character takes its own advance plus the synthetic widening, scaled from em to size
    // 20, before the next glyph starts.
    EXPECT_NEAR(layout.glyphs[2].x - layout.glyphs[1].x, Cjk(20) + FontFace::kEmboldenEm * 20,
                1e-3);
    // The big character makes the line tall enough for itself.
    EXPECT_NEAR(layout.lines[0].height, fonts->LineMetrics().lineHeight * 40, 1e-3);
}

TEST_F(TextLayouterTest, RichTextOffShowsTheTags) {
    TextSettings settings = Box(500);
    settings.richText = false;
    EXPECT_EQ(LineTexts(layouter.Layout("<b>x</b>", settings)), (Lines{U"<b>x</b>"}));
}

TEST_F(TextLayouterTest, GlyphsStandOnTheBaselineFromTheTopLeft) {
    const TextLayout layout = layouter.Layout("一\n二", Box(500));
    const FontLineMetrics metrics = fonts->LineMetrics();
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].x, 0);
    // A glyph's y is its baseline measured downward from the top of the box, so the first line
    // sits one ascender down and the second a full line height below that.
    EXPECT_NEAR(layout.glyphs[0].y, metrics.ascender * 20, 1e-3);
    EXPECT_NEAR(layout.glyphs[1].y, (metrics.lineHeight + metrics.ascender) * 20, 1e-3);
    EXPECT_EQ(layout.glyphs[1].index, 2);  // the line break is a visible character too
}

TEST_F(TextLayouterTest, PreferredSizeGrowsWithTheText) {
    const TextSettings settings = Box(Cjk(20) * 5);
    const std::string shortText = "当前价值";
    const std::string longText = "当前价值当前价值当前价值";
    // The preferred width ignores the box and measures the text unwrapped: twelve characters stay
    // twelve wide although the box holds five.
    EXPECT_NEAR(layouter.PreferredWidth(shortText, settings), Cjk(20) * 4, 1e-3);
    EXPECT_NEAR(layouter.PreferredWidth(longText, settings), Cjk(20) * 12, 1e-3);
    const float oneLine = fonts->LineMetrics().lineHeight * 20;
    EXPECT_NEAR(layouter.PreferredHeight(shortText, settings), oneLine, 1e-3);
    // The preferred height does wrap to the box width: twelve characters at five per line make
    // lines of 5, 5 and 2.
    EXPECT_NEAR(layouter.PreferredHeight(longText, settings), oneLine * 3, 1e-3);
    EXPECT_EQ(layouter.PreferredHeight("", settings), 0);
}

TEST_F(TextLayouterTest, LineSpacingSeparatesLines) {
    TextSettings settings = Box(500);
    settings.lineSpacing = 1.5f;
    const float lineHeight = fonts->LineMetrics().lineHeight * 20;
    const TextLayout layout = layouter.Layout("一\n二\n三", settings);
    ASSERT_EQ(layout.lines.size(), 3u);
    // Spacing multiplies the step from one line top to the next, so the third top is 2 x 1.5 = 3
    // line heights down. The last line adds just its plain height, which makes 4 in total and not
    // 4.5.
    EXPECT_NEAR(layout.lines[2].top, lineHeight * 3, 1e-3);
    EXPECT_NEAR(layout.height, lineHeight * 4, 1e-3);
}

// The shares say what part of the free space goes before the text: 0 puts it at the left or top,
// 0.5 in the center, 1 at the right or bottom.
struct AlignmentCase {
    TextAlignment alignment;
    float horizontalShare;
    float verticalShare;
};

std::ostream& operator<<(std::ostream& out, const AlignmentCase& c) {
    return out << "across " << c.horizontalShare << " down " << c.verticalShare;
}

// Inherits the static font pointer along with the helpers. GoogleTest finishes one suite before it
// starts the next, so each suite's load and delete stay paired.
class TextLayouterAlignmentTest : public TextLayouterTest,
                                  public testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextLayouterAlignmentTest, FreeSpaceGoesWhereTheAlignmentSays) {
    TextSettings settings = Box(300, 200);
    settings.alignment = GetParam().alignment;
    const TextLayout layout = layouter.Layout("两个\n四个字符", settings);
    ASSERT_EQ(layout.lines.size(), 2u);
    const float freeHeight = 200 - layout.height;
    for (const TextLine& line : layout.lines) {
        // Each line is placed by its own width. If a character were 20 wide, centering would put
        // the two-character line at (300 - 40) / 2 = 130 and the four-character line at 110.
        EXPECT_NEAR(line.x, (300 - line.width) * GetParam().horizontalShare, 1e-3);
        EXPECT_NEAR(layout.glyphs[line.firstGlyph].x, line.x, 1e-3);
    }
    // Vertically the lines move as one block, so the free height is shared out once, above the
    // first line.
    EXPECT_NEAR(layout.lines[0].top, freeHeight * GetParam().verticalShare, 1e-3);
    EXPECT_NEAR(layout.lines[1].width, Cjk(20) * 4, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(All, TextLayouterAlignmentTest,
                         testing::Values(AlignmentCase{TextAlignment::UpperLeft, 0, 0},
                                         AlignmentCase{TextAlignment::UpperCenter, 0.5f, 0},
                                         AlignmentCase{TextAlignment::UpperRight, 1, 0},
                                         AlignmentCase{TextAlignment::MiddleLeft, 0, 0.5f},
                                         AlignmentCase{TextAlignment::MiddleCenter, 0.5f, 0.5f},
                                         AlignmentCase{TextAlignment::MiddleRight, 1, 0.5f},
                                         AlignmentCase{TextAlignment::LowerLeft, 0, 1},
                                         AlignmentCase{TextAlignment::LowerCenter, 0.5f, 1},
                                         AlignmentCase{TextAlignment::LowerRight, 1, 1}));

TEST_F(TextLayouterTest, TrailingSpacesDoNotCountForAlignment) {
    TextSettings settings = Box(300);
    settings.alignment = TextAlignment::UpperRight;
    const TextLayout layout = layouter.Layout("好   ", settings);
    // The three spaces are left out of the width, so the character itself touches the right edge
    // and the spaces hang outside the box.
    EXPECT_NEAR(layout.lines[0].width, Cjk(20), 1e-3);
    EXPECT_NEAR(layout.glyphs[0].x, 300 - Cjk(20), 1e-3);
}

TEST_F(TextLayouterTest, VerticalOverflowTruncatesOrKeepsLines) {
    const float lineHeight = fonts->LineMetrics().lineHeight * 20;
    // Room for two and a half lines: by default a line that fits only in part is dropped, so two
    // remain, while Overflow keeps the third.
    TextSettings settings = Box(500, lineHeight * 2.5f);
    EXPECT_EQ(layouter.Layout("一\n二\n三", settings).lines.size(), 2u);
    settings.verticalOverflow = VerticalOverflow::Overflow;
    EXPECT_EQ(layouter.Layout("一\n二\n三", settings).lines.size(), 3u);
}

TEST_F(TextLayouterTest, KerningMovesTheNextGlyph) {
    // The Latin fallback font kerns; lay out with it as the primary font.
    std::vector<FontSource> sources = FontLocator::Locate(FontRequest{}).sources;
    // Both sources must be present before the swap, which reads the first two elements.
    ASSERT_EQ(sources.size(), 2u);
    std::swap(sources[0], sources[1]);
    const FontSet latinFirst(sources);
    const float kerning = latinFirst.Kerning(0, U'A', U'V', false, false) * 20;
    ASSERT_LT(kerning, 0.0f);
    const TextLayout layout = TextLayouter(latinFirst).Layout("AV", Box(500));
    ASSERT_EQ(layout.glyphs.size(), 2u);
    // A glyph's stored advance does not include kerning. The negative kerning is added to the next
    // glyph's position, and the total width shrinks by the same amount.
    EXPECT_NEAR(layout.glyphs[1].x, layout.glyphs[0].advance + kerning, 1e-3);
    EXPECT_NEAR(layout.width, layout.glyphs[0].advance + kerning + layout.glyphs[1].advance, 1e-3);
}

TEST_F(TextLayouterTest, MeasuresWithoutAnyFont) {
    const FontSet none(std::vector<FontSource>{});
    const TextLayouter bare(none);
    const TextLayout layout = bare.Layout("ab cd", Box(500));
    ASSERT_EQ(layout.glyphs.size(), 5u);
    // Layout still places glyphs when there is no font, marking them with index -1. All five
    // characters, the space included, get the same fixed advance, so the width is simply five
    // times that.
    EXPECT_EQ(layout.glyphs[0].font, -1);
    EXPECT_NEAR(layout.width, FontSet::kNoFontAdvance * 20 * 5, 1e-3);
}

}  // namespace
}  // namespace satchel::text
