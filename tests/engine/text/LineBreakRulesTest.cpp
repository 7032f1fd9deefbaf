/*
 * Checks where a line may break, judged only from the two characters on either side of the gap. A
 * table of pairs with the expected answer drives a single parameterized test, and the stream
 * operator makes a failing pair readable as code points.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "engine/text/LineBreakRules.h"

namespace satchel::text {
namespace {

struct BreakCase {
    char32_t before;
    char32_t after;
    bool allowed;
};

// C++20 deletes streaming a char32_t to a narrow stream, so the characters are cast to integers
// and shown in hex.
std::ostream& operator<<(std::ostream& out, const BreakCase& c) {
    return out << std::hex << "U+" << static_cast<uint32_t>(c.before) << " U+"
               << static_cast<uint32_t>(c.after);
}

class LineBreakRulesTest : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakRulesTest, BreakOpportunities) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(LineBreakRules::CanBreakBetween(c.before, c.after), c.allowed);
}

// Order matters in each pair. A closing mark sticks to the character before it but allows a break
// after it, while an opening mark does the reverse. A space stays on the line it ends: no break
// before it, but one after it. Ideographs may part from each other and from Latin letters, while
// two letters stay together.
INSTANTIATE_TEST_SUITE_P(Cases, LineBreakRulesTest,
                         testing::Values(BreakCase{U'你', U'好', true},   // between ideographs
                                         BreakCase{U'a', U'好', true},    // Latin then Chinese
                                         BreakCase{U'好', U'a', true},    // Chinese then Latin
                                         BreakCase{U'a', U'b', false},    // inside a word
                                         BreakCase{U' ', U'b', true},     // after a space
                                         BreakCase{U'a', U' ', false},    // spaces hang
                                         BreakCase{U'好', U'，', false},  // before closing
                                         BreakCase{U'好', U'。', false},
                                         BreakCase{U'好', U'！', false},
                                         BreakCase{U'好', U'？', false},
                                         BreakCase{U'好', U'”', false},
                                         BreakCase{U'，', U'好', true},    // after closing
                                         BreakCase{U'“', U'好', false},    // after opening
                                         BreakCase{U'好', U'《', true}));  // before opening

}  // namespace
}  // namespace satchel::text
