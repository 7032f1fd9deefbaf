#pragma once
// Where a line of mixed Chinese and Latin text may end.

namespace satchel::text {

/// Line-break opportunities: after spaces, and between two characters when one of them is
/// Chinese (or another CJK script), but never before closing punctuation such as "，。！？"
/// nor after opening punctuation such as "（《“".
class LineBreakRules {
public:
    /// A space or tab: it may hang past the end of a line.
    static bool IsSpace(char32_t c);
    /// A CJK character, which may be broken on either side.
    static bool IsCjk(char32_t c);
    /// Punctuation that may not begin a line.
    static bool IsClosing(char32_t c);
    /// Punctuation that may not end a line.
    static bool IsOpening(char32_t c);
    /// Whether a line may end between these two characters.
    static bool CanBreakBetween(char32_t before, char32_t after);
};

}  // namespace satchel::text
