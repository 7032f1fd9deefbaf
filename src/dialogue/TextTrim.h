#pragma once
// Small text helpers of conversations: trimming white space and ASCII case-blind equality.

#include <string>
#include <string_view>

namespace satchel {

/// Text helpers for the tag language and the story's lines.
class TextTrim {
public:
    /// The text without the white space (ASCII and ideographic spaces) around it.
    static std::string Trim(std::string_view text);
    /// Equality ignoring the letter case of ASCII letters.
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace satchel
