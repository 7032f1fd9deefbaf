#pragma once
// One visible character of a rich-text string with the style its tags give it.

#include "engine/text/TextStyle.h"

namespace satchel::text {

/// A code point and the style it is drawn in.
struct StyledChar {
    char32_t codepoint = 0;
    TextStyle style;

    bool operator==(const StyledChar&) const = default;
};

}  // namespace satchel::text
