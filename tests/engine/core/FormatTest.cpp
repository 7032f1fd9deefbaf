/*
 * Renders one table of format strings and compares each result with the text the game expects.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace satchel {
namespace {

TEST(FormatTest, RendersTheGamesCompositeFormats) {
    struct Case {
        std::string got;
        std::string want;
    };
    // 2.25 has an exact binary form, so 2.3 shows that ties round away from zero. A value that
    // rounds to zero loses its minus sign, and a placeholder with no matching argument stays as
    // written.
    const Case cases[] = {
        {Format("{0}", 42), "42"},
        {Format("{0:D2}:{1:D2}", 5, 7), "05:07"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:F1}", 2.25f), "2.3"},
        {Format("{0:F1}", 3), "3.0"},
        {Format("{0:F2}", -0.001), "0.00"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1234.6), "-1,235"},
        {Format("{0:N2}", 999.5), "999.50"},
        {Format("{0:N0}", 12), "12"},
        {Format("{1} 和 {0}", "甲", "乙"), "乙 和 甲"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 2.5), "2.5"},
        {Format("{0,4}|{1,-3}|", 7, 8), "   7|8  |"},
        {Format("{{0}} {0}", 1), "{0} 1"},
        {Format("{3} stays", 1), "{3} stays"},
        {Format("{0}", true), "True"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace satchel
