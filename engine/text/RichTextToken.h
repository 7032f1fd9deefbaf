#pragma once
// A piece of a rich-text string: literal text, or an opening or closing tag.

#include <string_view>

#include "engine/text/Color.h"

namespace satchel::text {

/// The tags rich text understands.
enum class RichTextTag { Color, Bold, Italic, Size };

/// One token of a rich-text string; tags always come in balanced pairs.
struct RichTextToken {
    /// What the token is.
    enum class Kind { Text, Open, Close };

    Kind kind = Kind::Text;
    /// The token's bytes in the original string.
    std::string_view source;
    /// The tag of an Open or Close token.
    RichTextTag tag = RichTextTag::Bold;
    /// The value of an opening color tag.
    Color color;
    /// The value of an opening size tag: layout units, or a percent of the base size.
    float size = 0.0f;
    /// True when `size` is a percent of the base size.
    bool sizeIsPercent = false;
};

}  // namespace satchel::text
