#pragma once
// Breaks a line into the lines its label will show before it is typed, so that no word
// jumps to the next line while the line grows.

#include <string>
#include <string_view>
#include <vector>

namespace satchel {

class Text;

/// A typing reveal lays out each prefix afresh, and a word that no longer fits moves down as
/// it grows. Breaking the whole line first, where the label would break it, keeps every
/// character where it will end up.
class PreWrappedLine {
public:
    /// `richText` with a line break before every visible character that begins a wrapped line
    /// when the whole text is laid out in `label` (its size, font and box).
    static std::string For(Text& label, const std::string& richText);
    /// `richText` with a line break inserted before each of the visible characters
    /// `lineStarts` (ascending indices among the visible characters).
    static std::string InsertBreaks(std::string_view richText, const std::vector<int>& lineStarts);
};

}  // namespace satchel
