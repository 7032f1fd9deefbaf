/*
 * Splits a rich-text string into text, opening and closing tokens in one pass over its bytes, then
 * demotes tags without a partner to text. Tokenize tries ReadTag at each '<'; whatever ReadTag
 * rejects stays in the surrounding run of text, which AddText emits before the next tag or at the
 * end. The tokens view the input string rather than copy it, so that string must outlive them.
 */
#include "engine/text/RichTextTokenizer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace satchel::text {

namespace {

using Kind = RichTextToken::Kind;

std::optional<RichTextTag> TagNamed(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters because std::tolower is undefined for negative values,
    // which bytes of UTF-8 text can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "b") return RichTextTag::Bold;
    if (lower == "i") return RichTextTag::Italic;
    if (lower == "color") return RichTextTag::Color;
    if (lower == "size") return RichTextTag::Size;
    return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Reads "40" or "120%" into the token; false when it is not a positive number.
bool ReadSize(std::string_view value, RichTextToken& token) {
    token.sizeIsPercent = !value.empty() && value.back() == '%';
    if (token.sizeIsPercent) value.remove_suffix(1);
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, token.size);
    // Requiring stop == end rejects trailing characters as in "40px", and isfinite rejects "inf",
    // which from_chars accepts. "120%" gives size 120 with sizeIsPercent set.
    return error == std::errc() && stop == end && std::isfinite(token.size) && token.size > 0;
}

bool ReadValue(std::string_view value, RichTextToken& token) {
    switch (token.tag) {
        case RichTextTag::Color: {
            const auto color = Color::Parse(value);
            if (color) token.color = *color;
            return color.has_value();
        }
        case RichTextTag::Size:
            return ReadSize(value, token);
        case RichTextTag::Bold:
        case RichTextTag::Italic:
            return false;
    }
    return false;
}

bool NeedsValue(RichTextTag tag) {
    return tag == RichTextTag::Color || tag == RichTextTag::Size;
}

// The tag starting at `pos` (a '<'), or nothing when those bytes are not a tag we know.
std::optional<RichTextToken> ReadTag(std::string_view text, size_t pos) {
    const size_t close = text.find('>', pos);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(pos + 1, close - pos - 1);
    // A second '<' before the '>' means this one is literal: in "a < <b>" the scan goes on and
    // finds "<b>" by itself.
    if (inside.find('<') != std::string_view::npos) return std::nullopt;

    RichTextToken token;
    token.source = text.substr(pos, close - pos + 1);
    token.kind = !inside.empty() && inside.front() == '/' ? Kind::Close : Kind::Open;
    if (token.kind == Kind::Close) inside.remove_prefix(1);

    const size_t equals = inside.find('=');
    // Without a '=' equals is npos, and substr then takes the whole name.
    const auto tag = TagNamed(inside.substr(0, equals));
    if (!tag) return std::nullopt;
    token.tag = *tag;
    const bool hasValue = equals != std::string_view::npos;
    if (token.kind == Kind::Close) return hasValue ? std::nullopt : std::optional(token);
    // Rejects both "<b=1>" and "<color>".
    if (hasValue != NeedsValue(token.tag)) return std::nullopt;
    if (hasValue && !ReadValue(Unquoted(inside.substr(equals + 1)), token)) return std::nullopt;
    return token;
}

void AddText(std::vector<RichTextToken>& tokens, std::string_view text) {
    if (text.empty()) return;
    RichTextToken token;
    token.source = text;
    tokens.push_back(token);
}

// Turns every tag without a partner into literal text.
void Balance(std::vector<RichTextToken>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        RichTextToken& token = tokens[i];
        if (token.kind == Kind::Open) {
            open.push_back(i);
        } else if (token.kind == Kind::Close) {
            // Only the innermost open tag can be closed. In "<b><i>x</b></i>" the "</b>" meets an
            // open i and becomes text, "</i>" then matches, and "<b>" is left over and becomes
            // text after the loop.
            if (!open.empty() && tokens[open.back()].tag == token.tag) {
                open.pop_back();
            } else {
                token.kind = Kind::Text;
            }
        }
    }
    for (size_t index : open) tokens[index].kind = Kind::Text;
}

}  // namespace

std::vector<RichTextToken> RichTextTokenizer::Tokenize(std::string_view text) {
    std::vector<RichTextToken> tokens;
    size_t textStart = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const auto tag = text[pos] == '<' ? ReadTag(text, pos) : std::nullopt;
        if (!tag) {
            // Moving one byte at a time works in UTF-8, where '<' cannot occur inside a multi-byte
            // character.
            ++pos;
            continue;
        }
        AddText(tokens, text.substr(textStart, pos - textStart));
        tokens.push_back(*tag);
        pos += tag->source.size();
        textStart = pos;
    }
    AddText(tokens, text.substr(textStart));
    Balance(tokens);
    return tokens;
}

}  // namespace satchel::text
