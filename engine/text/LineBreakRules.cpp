/*
 * Decides from two neighbouring characters alone whether a line may end between them.
 * CanBreakBetween combines the four character tests, and their order settles the cases where
 * several apply.
 */
#include "engine/text/LineBreakRules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace satchel::text {

namespace {

constexpr std::array<std::pair<char32_t, char32_t>, 9> kCjkRanges = {{
    {0x2E80, 0x2FFF},    // radicals
    {0x3000, 0x33FF},    // symbols and punctuation, kana, bopomofo, enclosed forms
    {0x3400, 0x4DBF},    // ideographs, extension A
    {0x4E00, 0x9FFF},    // unified ideographs
    {0xAC00, 0xD7AF},    // hangul syllables
    {0xF900, 0xFAFF},    // compatibility ideographs
    {0xFE30, 0xFE4F},    // compatibility forms
    {0xFF00, 0xFFEF},    // full-width forms
    {0x20000, 0x3FFFF},  // supplementary ideographs
}};

constexpr std::u32string_view kClosing =
    U"，。、；：！？）》」』】〕〗〙〛〉”’…‥・ー～％｝］．,.!?;:)]}%";
constexpr std::u32string_view kOpening = U"（《「『【〔〖〘〚〈“‘｛［([{";

}  // namespace

bool LineBreakRules::IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool LineBreakRules::IsCjk(char32_t c) {
    return std::any_of(kCjkRanges.begin(), kCjkRanges.end(),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool LineBreakRules::IsClosing(char32_t c) {
    return kClosing.find(c) != std::u32string_view::npos;
}

bool LineBreakRules::IsOpening(char32_t c) {
    return kOpening.find(c) != std::u32string_view::npos;
}

// Spaces are tested first, so a run of them stays with the text before it and the break comes
// after the last one; this also settles U+3000, which counts as CJK too. For 价 followed by ， the
// answer is no, for ， followed by 价 it is yes, and for a followed by b it is no, as neither is
// CJK.
bool LineBreakRules::CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (IsClosing(after) || IsOpening(before)) return false;
    return IsCjk(before) || IsCjk(after);
}

}  // namespace satchel::text
