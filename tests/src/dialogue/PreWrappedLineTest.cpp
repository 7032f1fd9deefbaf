/*
 * Checks that a line of dialogue is broken into rows before it is typed out, so that characters do
 * not jump between rows as more appear. It covers three layers: putting breaks into text with
 * markup, the rules for where a Chinese line may end, and a real label that shows growing prefixes
 * of one wrapped line.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/text/LineBreakRules.h"
#include "engine/text/RichText.h"
#include "src/dialogue/PreWrappedLine.h"
#include "tests/src/dialogue/DialogueFixture.h"

namespace satchel {

namespace {

TEST(PreWrappedLineTest, BreaksGoBeforeVisibleCharactersAndLeaveTagsWhole) {
    // Positions count visible characters from zero and skip tags. Here 2 means before 世, and the
    // break lands after the closing tag. In the next check, 3 puts a break after </b>, directly
    // before 界.
    EXPECT_EQ(PreWrappedLine::InsertBreaks("<color=red>你好</color>世界", {2}),
              "<color=red>你好</color>\n世界");
    EXPECT_EQ(PreWrappedLine::InsertBreaks("你<b>好世</b>界", {2, 3}), "你<b>好\n世</b>\n界");
}

// Lines a reader expects of Chinese text: no closing mark begins a line, no opening mark ends one.
struct BreakCase {
    const char* name;
    // The two neighbouring characters, in reading order; the question is whether a line may end
    // between them.
    char32_t before;
    char32_t after;
    bool allowed;
};

void PrintTo(const BreakCase& c, std::ostream* out) {
    *out << c.name;
}

class BreakRules : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakRules, DecideWhereALineMayEnd) {
    EXPECT_EQ(text::LineBreakRules::CanBreakBetween(GetParam().before, GetParam().after),
              GetParam().allowed);
}

// The full stop shows that the rule depends on the side: no break is allowed before it, but one is
// allowed after it.
INSTANTIATE_TEST_SUITE_P(Chinese, BreakRules,
                         ::testing::Values(BreakCase{"BetweenIdeographs", U'你', U'好', true},
                                           BreakCase{"BeforeFullStop", U'好', U'。', false},
                                           BreakCase{"BeforeComma", U'好', U'，', false},
                                           BreakCase{"BeforeEnumerationComma", U'好', U'、', false},
                                           BreakCase{"BeforeExclamation", U'好', U'！', false},
                                           BreakCase{"BeforeQuestion", U'好', U'？', false},
                                           BreakCase{"BeforeClosingQuote", U'好', U'」', false},
                                           BreakCase{"AfterOpeningQuote", U'「', U'好', false},
                                           BreakCase{"AfterFullStop", U'。', U'好', true},
                                           BreakCase{"InsideALatinWord", U'a', U'b', false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Adds nothing to the fixture; it only gives the label test a suite name of its own.
class PreWrappedLabel : public DialogueFixture {};

TEST_F(PreWrappedLabel, EveryPrefixOfTheTypedLineKeepsItsCharactersOnTheirLines) {
    presenterObject->SetActive(true);
    // Narrow enough to force several rows, which the check on the line count confirms. With a
    // single row the comparison would prove nothing.
    lineText->GetComponent<RectTransform>()->SetSizeDelta(Vec2(240, 400));
    const std::string line = "<color=#FF0000>今天</color>的风很大，我们 hurry 回家吧！不要停下。";
    std::string wrapped = PreWrappedLine::For(*lineText, line);
    // Counts visible characters only, so a prefix length never falls inside a colour tag.
    int count = text::RichText::VisibleCount(wrapped);
    lineText->SetText(wrapped);
    // Each glyph's height in the complete text, by glyph index. A prefix must put the same glyph
    // at the same height; without breaks set beforehand, a word such as "hurry" could start on one
    // row and drop to the next as it grows.
    std::vector<float> finalTops;
    for (const auto& glyph : lineText->layout().glyphs)
        finalTops.push_back(lineText->layout().lines.empty() ? 0 : glyph.y);
    ASSERT_GT(lineText->layout().lines.size(), 1u);
    for (int shown = 1; shown <= count; ++shown) {
        lineText->SetText(text::RichText::VisiblePrefix(wrapped, shown));
        const auto& glyphs = lineText->layout().glyphs;
        for (size_t g = 0; g < glyphs.size(); ++g)
            ASSERT_FLOAT_EQ(glyphs[g].y, finalTops[g]) << "prefix " << shown << " glyph " << g;
    }
    // The last prefix was the complete text, so these are the final rows. None may begin with a
    // closing mark such as a comma or full stop.
    for (const auto& shownLine : lineText->layout().lines) {
        char32_t first =
            lineText->layout().glyphs[static_cast<size_t>(shownLine.firstGlyph)].codepoint;
        EXPECT_FALSE(text::LineBreakRules::IsClosing(first));
    }
}

}  // namespace

}  // namespace satchel
