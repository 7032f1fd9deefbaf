/*
 * Checks the markup parser that turns tagged text into styled characters, and the helpers that
 * strip, count and cut such text. Parse starts from a base style and applies nested tags; a tag
 * that is unknown, malformed or unmatched stays as visible characters. Strip, VisibleCount and
 * VisiblePrefix must agree with Parse on what is visible, which the prefix tests check against it
 * directly. The last test covers the UTF-8 decoding beneath.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace satchel::text {
namespace {

// White, size 20, neither bold nor italic; any difference from this in a parsed character comes
// from a tag.
const TextStyle kBase{Color{1, 1, 1, 1}, 20.0f, false, false};

// Drops the styles so that a test can compare the visible text alone.
std::u32string Codepoints(const std::vector<StyledChar>& chars) {
    std::u32string text;
    for (const StyledChar& c : chars) text += c.codepoint;
    return text;
}

TEST(RichTextTest, TagsAreNotVisible) {
    const auto chars = RichText::Parse("<color=red>[ItemGrid]</color> 失败<b>!</b>", kBase);
    EXPECT_EQ(Codepoints(chars), U"[ItemGrid] 失败!");
    EXPECT_EQ(RichText::Strip("<i>a<size=40>b</size></i>"), "ab");
}

struct ColorCase {
    const char* tag;
    Color expected;
};

std::ostream& operator<<(std::ostream& out, const ColorCase& c) {
    return out << c.tag;
}

class RichTextColorTest : public testing::TestWithParam<ColorCase> {};

TEST_P(RichTextColorTest, ColorsByNameAndHex) {
    // The trailing y lies outside the tag and shows that closing it restores the base color.
    const std::string text = std::string("<color=") + GetParam().tag + ">x</color>y";
    const auto chars = RichText::Parse(text, kBase);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].style.color, GetParam().expected);
    EXPECT_EQ(chars[1].style.color, kBase.color);
}

// Names ignore case and may be quoted. Green is the darker 0, 128, 0, and both spellings of grey
// work. Hex digits may be in either case, and an eighth-digit form carries alpha: 80 in hex is
// 128.
INSTANTIATE_TEST_SUITE_P(Values, RichTextColorTest,
                         testing::Values(ColorCase{"red", Color::FromBytes(255, 0, 0)},
                                         ColorCase{"green", Color::FromBytes(0, 128, 0)},
                                         ColorCase{"grey", Color::FromBytes(128, 128, 128)},
                                         ColorCase{"gray", Color::FromBytes(128, 128, 128)},
                                         ColorCase{"orange", Color::FromBytes(255, 165, 0)},
                                         ColorCase{"Yellow", Color::FromBytes(255, 255, 0)},
                                         ColorCase{"\"cyan\"", Color::FromBytes(0, 255, 255)},
                                         ColorCase{"#FFD700", Color::FromBytes(255, 215, 0)},
                                         ColorCase{"#ffd70080",
                                                   Color::FromBytes(255, 215, 0, 128)}));

TEST(RichTextTest, NestedTagsCombineAndUnwind) {
    const auto chars = RichText::Parse(
        "<color=blue>a<b>b<i>c<size=150%>d</size><size=40>e</size></i></b>f</color>g", kBase);
    ASSERT_EQ(Codepoints(chars), U"abcdefg");
    const Color blue = Color::FromBytes(0, 0, 255);
    // One style per visible letter, a to g. A percentage scales the surrounding size, so 150% of
    // 20 is 30, while a plain 40 replaces it. Leaving each tag brings back the style around it: f
    // is blue but no longer bold or italic, and g is back to the base.
    const TextStyle expected[] = {
        {blue, 20, false, false},        {blue, 20, true, false}, {blue, 20, true, true},
        {blue, 30, true, true},          {blue, 40, true, true},  {blue, 20, false, false},
        {kBase.color, 20, false, false},
    };
    for (size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(chars[i].style, expected[i]) << i;
}

TEST(RichTextTest, InnermostColorWins) {
    const auto chars = RichText::Parse("<color=red><color=#00FF00>x</color>y</color>", kBase);
    ASSERT_EQ(chars.size(), 2u);
    // The inner closing tag ends only the inner color, so y returns to red rather than to the
    // base.
    EXPECT_EQ(chars[0].style.color, Color::FromBytes(0, 255, 0));
    EXPECT_EQ(chars[1].style.color, Color::FromBytes(255, 0, 0));
}

struct LiteralCase {
    const char* text;
    const char* visible;
};

std::ostream& operator<<(std::ostream& out, const LiteralCase& c) {
    return out << c.text;
}

class RichTextLiteralTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(RichTextLiteralTest, UnknownOrUnbalancedTagsStayText) {
    EXPECT_EQ(RichText::Strip(GetParam().text), GetParam().visible);
    // The count is in code points, not bytes, and includes the characters of tags that stay text.
    EXPECT_EQ(RichText::VisibleCount(GetParam().text), Utf8::Count(GetParam().visible));
}

// A rejected opening tag leaves its closing tag as text too. In "<b><i>x</b></i>" the </b> meets
// the open <i> and does not match, so it stays text; </i> then closes <i>, and <b> is left without
// a partner. Only the italic pair disappears. Five hex digits, a negative size and a value on b
// are all malformed.
INSTANTIATE_TEST_SUITE_P(
    Values, RichTextLiteralTest,
    testing::Values(LiteralCase{"<u>x</u>", "<u>x</u>"},
                    LiteralCase{"<color=nosuch>x</color>", "<color=nosuch>x</color>"},
                    LiteralCase{"<color=#12345>x</color>", "<color=#12345>x</color>"},
                    LiteralCase{"<size=abc>x</size>", "<size=abc>x</size>"},
                    LiteralCase{"<size=-4>x</size>", "<size=-4>x</size>"},
                    LiteralCase{"<b=1>x</b>", "<b=1>x</b>"},
                    LiteralCase{"<b>never closed", "<b>never closed"},
                    LiteralCase{"closed</i> never opened", "closed</i> never opened"},
                    LiteralCase{"<b><i>x</b></i>", "<b>x</b>"},
                    LiteralCase{"1 < 2 and <b>3 > 2</b>", "1 < 2 and 3 > 2"},
                    LiteralCase{"<color=red", "<color=red"}));

TEST(RichTextTest, PlainTextKeepsTagsAsCharacters) {
    const auto chars = RichText::Plain("<b>x</b>", kBase);
    EXPECT_EQ(Codepoints(chars), U"<b>x</b>");
    // Character 3 is the x, after the three characters of "<b>", and it must not have become bold.
    EXPECT_FALSE(chars[3].style.bold);
}

TEST(RichTextTest, VisibleCountCountsCodePointsOutsideTags) {
    // Four ideographs, a space, three characters for 'x' and the newline make 9; the newline
    // counts although it draws nothing.
    EXPECT_EQ(RichText::VisibleCount("<color=green>成功售卖 'x'</color>\n"), 9);
    EXPECT_EQ(RichText::VisibleCount(""), 0);
}

TEST(RichTextTest, VisiblePrefixClosesOpenTags) {
    // Four characters are visible. A cut after one leaves out the <b> that follows it; a cut after
    // two closes b before color, innermost first. A count beyond the end returns the text
    // unchanged.
    const std::string text = "<color=red>红<b>色字</b></color>尾";
    EXPECT_EQ(RichText::VisiblePrefix(text, 0), "");
    EXPECT_EQ(RichText::VisiblePrefix(text, 1), "<color=red>红</color>");
    EXPECT_EQ(RichText::VisiblePrefix(text, 2), "<color=red>红<b>色</b></color>");
    EXPECT_EQ(RichText::VisiblePrefix(text, 4), text);
    EXPECT_EQ(RichText::VisiblePrefix(text, 99), text);
}

// Every prefix must show exactly the first characters of the whole text, styled the same.
TEST(RichTextTest, EveryVisiblePrefixShowsTheLeadingCharacters) {
    // Several of these contain tags that stay text, so a cut can fall inside one. In "<b><b>x</b>"
    // the first <b> is text, which makes four visible characters: those three and a bold x.
    const char* texts[] = {
        "<color=#FFD700>金<size=120%>币<i>x</i></size></color> 获得",
        "a <b>b<i>c</b></i> <u>d</u>",
        "<b><b>x</b>",
        "<i>x</b></i>y",
        "1 < 2 <color=red>r</color>",
    };
    for (const char* text : texts) {
        const auto whole = RichText::Parse(text, kBase);
        ASSERT_EQ(static_cast<int>(whole.size()), RichText::VisibleCount(text)) << text;
        // The bound is inclusive so that both the empty prefix and the whole text are tried.
        for (size_t n = 0; n <= whole.size(); ++n) {
            const std::string prefix = RichText::VisiblePrefix(text, static_cast<int>(n));
            const std::vector<StyledChar> leading(whole.begin(), whole.begin() + n);
            EXPECT_EQ(RichText::Parse(prefix, kBase), leading) << text << " cut at " << n;
        }
    }
}

TEST(RichTextTest, BrokenUtf8ReadsAsReplacementCharacters) {
    // The literal is split because b is a hex digit and would be read as part of the \xBD escape.
    // The first two bad bytes begin a three-byte sequence that is cut short and become one
    // replacement; FF can never occur in UTF-8 and becomes another.
    EXPECT_EQ(Utf8::Decode("a\xE4\xBD"
                           "b\xFF"),
              U"a\uFFFDb\uFFFD");
    // C0 AF is an overlong form of the slash. It must not decode to one; each byte becomes its own
    // replacement.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace satchel::text
