/*
 * Trims and compares text through views, copying only the trimmed result. Trim cuts the front and
 * then the back, so text made up only of white space comes out empty.
 */
#include "src/dialogue/TextTrim.h"

#include <algorithm>
#include <cctype>

namespace satchel {

namespace {

// Several bytes long in UTF-8, so it is matched as a string and not as a single char.
constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsAsciiSpace(char c) {
    // The cast is needed because std::isspace is undefined for negative values, which bytes of
    // multi-byte characters can have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view TrimFront(std::string_view text) {
    // Loops until neither kind of space matches, so mixed runs of both go too.
    for (;;) {
        if (!text.empty() && IsAsciiSpace(text.front())) {
            text.remove_prefix(1);
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else {
            return text;
        }
    }
}

std::string_view TrimBack(std::string_view text) {
    for (;;) {
        if (!text.empty() && IsAsciiSpace(text.back())) {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            return text;
        }
    }
}

}  // namespace

std::string TextTrim::Trim(std::string_view text) {
    return std::string(TrimBack(TrimFront(text)));
}

bool TextTrim::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different lengths are unequal, so a prefix does not match.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace satchel
