#pragma once
// Splits a rich-text string into literal text and balanced tags.

#include <string_view>
#include <vector>

#include "engine/text/RichTextToken.h"

namespace satchel::text {

/// Reads the tags of a rich-text string. A tag that is unknown, has a bad value or has no
/// partner (an opening tag never closed, a closing tag that does not close the innermost
/// open tag) is literal text.
class RichTextTokenizer {
public:
    /// The tokens of `text`, in order; their sources cover the whole string.
    static std::vector<RichTextToken> Tokenize(std::string_view text);
};

}  // namespace satchel::text
