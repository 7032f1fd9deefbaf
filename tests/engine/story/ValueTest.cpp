// How values print and combine where the rules are easy to get wrong.

#include <gtest/gtest.h>

#include "engine/story/NativeOperations.h"
#include "engine/story/Value.h"

namespace satchel::story {
namespace {

// Pins down how story values turn into text and how native operations treat operands of different
// types. Float text is checked directly through ToText, while the operation tables go through
// NativeOperations::Apply, which returns whether it succeeded and fills either the result or an
// error message.
TEST(ValueTest, FloatsPrintInTheirShortestForm) {
    // The pairs around each limit fix where exponents begin: 1e21 uses one but
    // 123456789012345680000 is written out, and 1e-7 uses one but 0.000001 does not. The exponent
    // has no padding zero, unlike printf's "1e-07".
    const std::pair<double, const char*> cases[] = {
        {2.0, "2"},
        {10.0 / 3, "3.3333333333333335"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.5, "-0.5"},
        {1e21, "1e+21"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e-7, "1e-7"},
        {0.000001, "0.000001"},
        {1.0 / 0.0, "Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Value(value).ToText(), text) << text;
}

TEST(ValueTest, MixedOperandsArePromoted) {
    // Integer division gives -7 / 2 = -4, where C++ would give -3, yet -7 % 3 is -1 as in C++. A
    // bool counts as 0 or 1, so true + 1 is 2 and 2 == true is false. A number beside a string
    // joins as text, giving "5a", and the empty string is contained in any string.
    const struct {
        NativeFunction function;
        Value a, b, result;
    } cases[] = {
        {NativeFunction::Divide, Value(-7), Value(2), Value(-4)},
        {NativeFunction::Modulo, Value(-7), Value(3), Value(-1)},
        {NativeFunction::Add, Value(true), Value(1), Value(2)},
        {NativeFunction::Equal, Value(2), Value(true), Value(false)},
        {NativeFunction::Divide, Value(7.5), Value(2), Value(3.75)},
        {NativeFunction::Add, Value(5), Value("a"), Value("5a")},
        {NativeFunction::Equal, Value("5"), Value(5), Value(true)},
        {NativeFunction::Has, Value("hello"), Value(""), Value(true)},
        {NativeFunction::Pow, Value(2), Value(10), Value(1024)},
    };
    for (const auto& c : cases) {
        const Value operands[] = {c.a, c.b};
        Value result;
        std::string error;
        ASSERT_TRUE(NativeOperations::Apply(c.function, operands, result, error)) << error;
        EXPECT_EQ(result, c.result) << c.a.ToText() << " " << c.b.ToText();
    }
}

TEST(ValueTest, OperationsThatDoNotFitTheirOperandsAreErrors) {
    // Messages name the operator by its symbol and the operands by type; a default-constructed
    // Value reads as Void. Strings can be added and compared for equality, but have no ordering. A
    // zero divisor must come back as an error, because the C++ integer operation would be
    // undefined.
    const struct {
        NativeFunction function;
        Value a, b;
        const char* error;
    } cases[] = {
        {NativeFunction::Less, Value("a"), Value("b"), "cannot perform operation < on String"},
        {NativeFunction::Modulo, Value(1), Value(0), "division by zero"},
        {NativeFunction::Equal, Value(ListValue()), Value(1), "cannot apply == to List and Int"},
        {NativeFunction::Add, Value(), Value(1), "cannot apply + to Void and Int"},
    };
    for (const auto& c : cases) {
        const Value operands[] = {c.a, c.b};
        Value result;
        std::string error;
        EXPECT_FALSE(NativeOperations::Apply(c.function, operands, result, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace satchel::story
