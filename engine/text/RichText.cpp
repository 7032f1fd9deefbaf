/*
 * Turns rich text into styled characters, plain text, counts or balanced prefixes. Except for
 * Plain, the public methods walk the tokens of RichTextTokenizer, whose opening and closing tags
 * are already paired, so the stacks here are popped without checks. Text tokens carry the visible
 * characters, including tags that found no partner.
 */
#include "engine/text/RichText.h"

#include "engine/text/RichTextTokenizer.h"
#include "engine/text/Utf8.h"

namespace satchel::text {

namespace {

using Kind = RichTextToken::Kind;

// Copies the enclosing style and changes one property, so the others are inherited. A percent is
// taken from baseSize, so sizes do not compound: with a base of 20, 150% inside a size of 40 gives
// 30.
TextStyle Styled(TextStyle style, const RichTextToken& tag, float baseSize) {
    switch (tag.tag) {
        case RichTextTag::Color:
            style.color = tag.color;
            break;
        case RichTextTag::Bold:
            style.bold = true;
            break;
        case RichTextTag::Italic:
            style.italic = true;
            break;
        case RichTextTag::Size:
            style.size = tag.sizeIsPercent ? baseSize * tag.size / 100.0f : tag.size;
            break;
    }
    return style;
}

std::string_view ClosingTag(RichTextTag tag) {
    switch (tag) {
        case RichTextTag::Color:
            return "</color>";
        case RichTextTag::Bold:
            return "</b>";
        case RichTextTag::Italic:
            return "</i>";
        case RichTextTag::Size:
            return "</size>";
    }
    return "";
}

// The bytes of the first `count` code points of `text`.
std::string_view Leading(std::string_view text, int count) {
    // Advances by whole code points, so the cut does not fall inside a multi-byte character; a
    // count beyond the end takes the whole text.
    size_t pos = 0;
    for (int i = 0; i < count && pos < text.size(); ++i) Utf8::Next(text, pos);
    return text.substr(0, pos);
}

}  // namespace

std::vector<StyledChar> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<StyledChar> chars;
    // The bottom entry is the base style; balanced tags keep it from being popped, so
    // styles.back() is valid throughout.
    std::vector<TextStyle> styles = {base};
    for (const RichTextToken& token : RichTextTokenizer::Tokenize(text)) {
        if (token.kind == Kind::Open) {
            styles.push_back(Styled(styles.back(), token, base.size));
        } else if (token.kind == Kind::Close) {
            styles.pop_back();
        } else {
            for (char32_t codepoint : Utf8::Decode(token.source)) {
                chars.push_back({codepoint, styles.back()});
            }
        }
    }
    return chars;
}

std::vector<StyledChar> RichText::Plain(std::string_view text, const TextStyle& base) {
    std::vector<StyledChar> chars;
    for (char32_t codepoint : Utf8::Decode(text)) chars.push_back({codepoint, base});
    return chars;
}

std::string RichText::Strip(std::string_view text) {
    std::string visible;
    for (const RichTextToken& token : RichTextTokenizer::Tokenize(text)) {
        if (token.kind == Kind::Text) visible += token.source;
    }
    return visible;
}

int RichText::VisibleCount(std::string_view text) {
    int count = 0;
    for (const RichTextToken& token : RichTextTokenizer::Tokenize(text)) {
        if (token.kind == Kind::Text) count += Utf8::Count(token.source);
    }
    return count;
}

std::string RichText::VisiblePrefix(std::string_view text, int count) {
    std::string prefix;
    std::vector<RichTextTag> open;
    for (const RichTextToken& token : RichTextTokenizer::Tokenize(text)) {
        // Stopping here leaves out tags that open after the last shown character. With count 1,
        // "<b>ab</b>c" gives "<b>a</b>".
        if (count <= 0) break;
        if (token.kind == Kind::Text) {
            const std::string_view shown = Leading(token.source, count);
            count -= Utf8::Count(shown);
            prefix += shown;
            continue;
        }
        if (token.kind == Kind::Open) {
            open.push_back(token.tag);
        } else {
            open.pop_back();
        }
        prefix += token.source;
    }
    // Innermost tags close first, to keep the nesting right.
    for (auto tag = open.rbegin(); tag != open.rend(); ++tag) prefix += ClosingTag(*tag);
    return prefix;
}

}  // namespace satchel::text
