#pragma once
// Rich-text strings: UTF-8 with the tags color, b, i and size.

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/StyledChar.h"
#include "engine/text/TextStyle.h"

namespace satchel::text {

/// Reads rich-text strings and cuts them for typewriter reveals. A visible character is
/// every code point that is not part of a tag (line breaks and spaces included); tags that
/// are unknown or unbalanced count as visible text.
class RichText {
public:
    /// The visible characters of `text`, styled by its tags on top of `base`. A percent size
    /// is a percent of `base.size`; the innermost tag wins.
    static std::vector<StyledChar> Parse(std::string_view text, const TextStyle& base);
    /// Every character of `text` in the `base` style, tags shown as they stand.
    static std::vector<StyledChar> Plain(std::string_view text, const TextStyle& base);
    /// The visible text without its tags.
    static std::string Strip(std::string_view text);
    /// The number of visible characters.
    static int VisibleCount(std::string_view text);
    /// The first `count` visible characters with the tags around them, every tag still open
    /// at the cut closed, so the result is balanced rich text.
    static std::string VisiblePrefix(std::string_view text, int count);
};

}  // namespace satchel::text
