#pragma once
// UTF-8 decoding for text that comes from the game's strings.

#include <string>
#include <string_view>

namespace satchel::text {

/// Reads Unicode code points from UTF-8 bytes.
class Utf8 {
public:
    /// The code point starting at `pos`; moves `pos` past it. Broken bytes read as U+FFFD.
    static char32_t Next(std::string_view text, size_t& pos);
    /// Every code point of a UTF-8 string.
    static std::u32string Decode(std::string_view text);
    /// The number of code points in a UTF-8 string.
    static int Count(std::string_view text);
};

}  // namespace satchel::text
