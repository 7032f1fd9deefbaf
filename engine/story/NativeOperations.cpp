/*
 * Evaluates the operators and built-in functions of story expressions on dynamically typed values.
 * Apply picks the unary or binary path by Arity; ApplyBinary then finds a common type for both
 * operands and hands them to the helper for strings, lists, floats or integers. Failure travels
 * back as false with a reason in error, and result is assigned only on success. Two helpers,
 * ApplyNumeric and ApplyListFunction, instead return false without a reason to say that the
 * function is not theirs, and their callers carry on from there.
 */
#include "engine/story/NativeOperations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/story/StoryLimits.h"

namespace satchel::story {

namespace {

using F = NativeFunction;
using Type = Value::Type;

// Spellings for error messages. Negate and Subtract share "-", so only the number of operand types
// in the message tells them apart.
const char* SymbolOf(F function) {
    switch (function) {
        case F::Add:
            return "+";
        case F::Subtract:
            return "-";
        case F::Multiply:
            return "*";
        case F::Divide:
            return "/";
        case F::Modulo:
            return "%";
        case F::Negate:
            return "-";
        case F::Equal:
            return "==";
        case F::NotEqual:
            return "!=";
        case F::Less:
            return "<";
        case F::Greater:
            return ">";
        case F::LessOrEqual:
            return "<=";
        case F::GreaterOrEqual:
            return ">=";
        case F::And:
            return "&&";
        case F::Or:
            return "||";
        case F::Not:
            return "!";
        case F::Has:
            return "?";
        case F::Hasnt:
            return "!?";
        case F::Intersect:
            return "^";
        case F::Min:
            return "MIN";
        case F::Max:
            return "MAX";
        case F::Pow:
            return "POW";
        case F::Floor:
            return "FLOOR";
        case F::Ceiling:
            return "CEILING";
        case F::Int:
            return "INT";
        case F::Float:
            return "FLOAT";
        case F::ListValue:
            return "LIST_VALUE";
        case F::ListMin:
            return "LIST_MIN";
        case F::ListMax:
            return "LIST_MAX";
        case F::ListAll:
            return "LIST_ALL";
        case F::ListInvert:
            return "LIST_INVERT";
        case F::ListCount:
            return "LIST_COUNT";
    }
    return "?";
}

const char* TypeName(Type type) {
    switch (type) {
        case Type::Void:
            return "Void";
        case Type::Bool:
            return "Bool";
        case Type::Int:
            return "Int";
        case Type::Float:
            return "Float";
        case Type::List:
            return "List";
        case Type::String:
            return "String";
        case Type::DivertTarget:
            return "DivertTarget";
        case Type::VariablePointer:
            return "VariablePointer";
    }
    return "?";
}

// Returns false in every case so that callers can report and fail in one return statement. A null
// b means a unary function and leaves out the second type.
bool Unsupported(F function, const Value& a, const Value* b, std::string& error) {
    error = std::string("cannot apply ") + SymbolOf(function) + " to " + TypeName(a.type());
    if (b != nullptr) error += std::string(" and ") + TypeName(b->type());
    return false;
}

// Whatever is neither Float nor Int is read as a Bool, so callers must have ruled out the other
// types first. ApplyUnary does so with its number test, ApplyBinary by dispatching the other types
// earlier.
double ToFloat(const Value& v) {
    if (v.Is(Type::Float)) return v.AsFloat();
    if (v.Is(Type::Int)) return static_cast<double>(v.AsInt());
    return v.AsBool() ? 1.0 : 0.0;
}

std::int64_t ToInt(const Value& v) {
    return v.Is(Type::Int) ? v.AsInt() : (v.AsBool() ? 1 : 0);
}

// Rounds towards negative infinity, whereas C++ division truncates towards zero. For -7 / 2 the
// truncated quotient is -3 with a remainder of -1; the signs differ, so the result becomes -4. An
// exact division such as -8 / 2 stays at -4. The divisor must not be 0, nor -1 with the lowest
// integer as dividend; ApplyInt filters out both.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    std::int64_t quotient = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --quotient;
    return quotient;
}

// What ints and floats do alike: comparisons, + - *, MIN and MAX.
template <typename T>
bool ApplyNumeric(F function, T a, T b, Value& result) {
    // The default case sets no error, because the caller still has its own functions to try.
    // Integer + - * do not get here: ApplyInt sends them to ApplyCheckedInt, so these three cases
    // serve floats.
    switch (function) {
        case F::Equal:
            result = a == b;
            return true;
        case F::NotEqual:
            result = a != b;
            return true;
        case F::Less:
            result = a < b;
            return true;
        case F::Greater:
            result = a > b;
            return true;
        case F::LessOrEqual:
            result = a <= b;
            return true;
        case F::GreaterOrEqual:
            result = a >= b;
            return true;
        case F::Add:
            result = a + b;
            return true;
        case F::Subtract:
            result = a - b;
            return true;
        case F::Multiply:
            result = a * b;
            return true;
        case F::Min:
            result = std::min(a, b);
            return true;
        case F::Max:
            result = std::max(a, b);
            return true;
        default:
            return false;
    }
}

// Like Unsupported, always returns false, for use directly in a return statement.
bool Overflow(F function, std::int64_t a, std::int64_t b, std::string& error) {
    error = "integer overflow in " + std::to_string(a) + " " + SymbolOf(function) + " " +
            std::to_string(b);
    return false;
}

// Integers have 64 bits here; results beyond them (the reference player would go on with
// inexact doubles) stop the story instead of wrapping around.
bool ApplyCheckedInt(F function, std::int64_t a, std::int64_t b, Value& result,
                     std::string& error) {
    // The builtins store the wrapped result here and report whether it differs from the true one,
    // so exact may be used only after overflow has been tested.
    std::int64_t exact = 0;
    bool overflow = false;
    switch (function) {
        case F::Add:
            overflow = __builtin_add_overflow(a, b, &exact);
            break;
        case F::Subtract:
            overflow = __builtin_sub_overflow(a, b, &exact);
            break;
        case F::Multiply:
            overflow = __builtin_mul_overflow(a, b, &exact);
            break;
        default:
            return false;
    }
    if (overflow) return Overflow(function, a, b, error);
    result = exact;
    return true;
}

bool ApplyInt(F function, std::int64_t a, std::int64_t b, Value& result, std::string& error) {
    // Must come before ApplyNumeric, which would compute a + b, a - b or a * b unchecked, and
    // signed overflow is undefined in C++.
    if (function == F::Add || function == F::Subtract || function == F::Multiply) {
        return ApplyCheckedInt(function, a, b, result, error);
    }
    if (ApplyNumeric(function, a, b, result)) return true;
    switch (function) {
        case F::Divide:
        case F::Modulo:
            // Integer division and remainder by zero are both undefined in C++, so this test has
            // to precede every use of / and %.
            if (b == 0) {
                error = "division by zero";
                return false;
            }
            // The lowest integer % -1 is undefined in C++ because the matching quotient does not
            // fit, although the remainder is plainly 0. Answering here also means that the next
            // test only ever sees a Divide.
            if (b == -1 && function == F::Modulo) {
                result = std::int64_t{0};  // what every remainder by -1 is
                return true;
            }
            if (b == -1 && a == std::numeric_limits<std::int64_t>::min()) {
                return Overflow(function, a, b, error);  // the one quotient that does not fit
            }
            // The quotient is rounded down but the remainder keeps the sign of a: -7 / 2 gives -4,
            // while -7 % 2 gives -1.
            result = function == F::Divide ? FloorDivide(a, b) : a % b;
            return true;
        case F::Pow: {
            // The power is computed as a double and then converted, so the range test is made on
            // the double: 2 POW 62 fits, 2 POW 63 is reported as an overflow.
            std::optional<std::int64_t> power = NativeOperations::WholeNumber(
                std::pow(static_cast<double>(a), static_cast<double>(b)));
            if (!power) return Overflow(function, a, b, error);
            result = *power;
            return true;
        }
        default:
            return Unsupported(function, Value(a), nullptr, error);
    }
}

// Division here keeps the fraction, so 7.0 / 2.0 is 3.5 where the integers 7 / 2 give 3. fmod
// takes the sign of a, as the integer remainder does: -7.5 % 2.0 is -1.5. A zero divisor raises no
// error, unlike in ApplyInt.
bool ApplyFloat(F function, double a, double b, Value& result, std::string& error) {
    if (ApplyNumeric(function, a, b, result)) return true;
    switch (function) {
        case F::Divide:
            result = a / b;
            return true;
        case F::Modulo:
            result = std::fmod(a, b);
            return true;
        case F::Pow:
            result = std::pow(a, b);
            return true;
        default:
            return Unsupported(function, Value(a), nullptr, error);
    }
}

bool ApplyString(F function, const std::string& a, const std::string& b, Value& result,
                 std::string& error) {
    switch (function) {
        case F::Add:
            // Tested on the sizes before joining, so that an oversized string is never built. A
            // result of exactly MaxStringBytes is still accepted.
            if (a.size() + b.size() > StoryLimits::MaxStringBytes) {
                error = "a string longer than " + std::to_string(StoryLimits::MaxStringBytes) +
                        " bytes";
                return false;
            }
            result = a + b;
            return true;
        case F::Equal:
            result = a == b;
            return true;
        case F::NotEqual:
            result = a != b;
            return true;
        case F::Has:
            // Has means a substring search for strings: "shopkeeper" ? "keep" is true. An empty b
            // is found in any text, whereas an empty list is contained in none.
            result = a.find(b) != std::string::npos;
            return true;
        case F::Hasnt:
            result = a.find(b) == std::string::npos;
            return true;
        default:
            error = std::string("cannot perform operation ") + SymbolOf(function) + " on String";
            return false;
    }
}

// An empty list counts as 0 here and in MaxValue. The ordering comparisons therefore test for
// empty lists themselves, while LIST_VALUE passes the 0 on as its result.
int MinValue(const ListValue& list) {
    return list.empty() ? 0 : list.MinItem()->value;
}
int MaxValue(const ListValue& list) {
    return list.empty() ? 0 : list.MaxItem()->value;
}

bool ApplyLists(F function, const ListValue& a, const ListValue& b, Value& result,
                std::string& error) {
    switch (function) {
        case F::Add:
            result = a.Union(b);
            return true;
        case F::Subtract:
            result = a.Without(b);
            return true;
        case F::Intersect:
            result = a.Intersect(b);
            return true;
        case F::Equal:
            result = a == b;
            return true;
        case F::NotEqual:
            result = !(a == b);
            return true;
        case F::Has:
            result = a.Contains(b);
            return true;
        case F::Hasnt:
            // As the plain negation of Has, this is true whenever either list is empty.
            result = !a.Contains(b);
            return true;
        case F::Greater:
            // The whole of a must lie above the whole of b. With values {2, 3} and {1} the test is
            // 2 > 1, true; with {1, 3} and {2} it is 1 > 2, false.
            result = !a.empty() && !b.empty() && MinValue(a) > MaxValue(b);
            return true;
        case F::Less:
            result = !a.empty() && !b.empty() && MaxValue(a) < MinValue(b);
            return true;
        case F::GreaterOrEqual:
            // Compares lowest with lowest and highest with highest, so ranges may overlap: {1, 3}
            // >= {1, 2} holds although {1, 3} > {1, 2} does not. An empty operand makes all four
            // orderings false, so none of them can be replaced by negating another.
            result = !a.empty() && !b.empty() && MinValue(a) >= MinValue(b) &&
                     MaxValue(a) >= MaxValue(b);
            return true;
        case F::LessOrEqual:
            result = !a.empty() && !b.empty() && MaxValue(a) <= MaxValue(b) &&
                     MinValue(a) <= MinValue(b);
            return true;
        default: {
            const Value other(b);
            return Unsupported(function, Value(a), &other, error);
        }
    }
}

// Copies the source's origins even when there is no item, so LIST_ALL or LIST_INVERT of the result
// can still tell which lists it came from.
ListValue SingleItem(const ListCatalog::Item* item, const ListValue& source) {
    ListValue result = item ? ListValue(item) : ListValue();
    for (const auto* origin : source.origins()) result.AddOrigin(origin);
    return result;
}

bool ApplyListFunction(F function, const ListValue& list, Value& result) {
    switch (function) {
        case F::ListValue:
            result = static_cast<std::int64_t>(MaxValue(list));
            return true;
        case F::ListMin:
            result = SingleItem(list.MinItem(), list);
            return true;
        case F::ListMax:
            result = SingleItem(list.MaxItem(), list);
            return true;
        case F::ListAll:
            result = list.All();
            return true;
        case F::ListInvert:
            result = list.Inverted();
            return true;
        case F::ListCount:
            result = static_cast<std::int64_t>(list.items().size());
            return true;
        case F::Not:
            // Gives an integer 1 or 0 for lists, where ApplyUnary assigns a bool for the other
            // types.
            result = static_cast<std::int64_t>(list.empty() ? 1 : 0);
            return true;
        default:
            return false;
    }
}

bool ApplyUnary(F function, const Value& a, Value& result, std::string& error) {
    // Lists go first. If the function is not a list function, control falls through to the number
    // test below, which rejects the list with a message.
    if (a.Is(Type::List) && ApplyListFunction(function, a.AsList(), result)) return true;
    const bool number = a.Is(Type::Int) || a.Is(Type::Float) || a.Is(Type::Bool);
    // Stands ahead of the number test because Not accepts every type, strings and Void included,
    // by truthiness.
    if (function == F::Not && a.type() != Type::List) {
        result = !a.IsTruthy();
        return true;
    }
    if (!number) return Unsupported(function, a, nullptr, error);
    const bool isFloat = a.Is(Type::Float);
    switch (function) {
        case F::Negate:
            if (isFloat) {
                result = -a.AsFloat();
                return true;
            }
            // Negating as 0 - x reuses the overflow check: the lowest integer has no positive
            // counterpart and is refused. A Bool counts as 1 or 0, so negating true gives -1.
            return ApplyCheckedInt(F::Subtract, 0, ToInt(a), result, error);
        case F::Floor:
            // FLOOR and CEILING assign a double even for an integer operand; INT is the one that
            // assigns an integer.
            result = std::floor(ToFloat(a));
            return true;
        case F::Ceiling:
            result = std::ceil(ToFloat(a));
            return true;
        case F::Int: {
            // Rounds down before converting, so INT of -2.5 is -3 and not -2. A float that is not
            // a number or lies outside the 64-bit range gives no value and ends in the error
            // below; Int and Bool operands always fit.
            std::optional<std::int64_t> whole =
                isFloat ? NativeOperations::WholeNumber(std::floor(a.AsFloat())) : ToInt(a);
            if (!whole) {
                error = "INT of " + a.ToText() + " does not fit an integer";
                return false;
            }
            result = *whole;
            return true;
        }
        case F::Float:
            result = ToFloat(a);
            return true;
        default:
            return Unsupported(function, a, nullptr, error);
    }
}

bool ApplyBinary(F function, const Value& a, const Value& b, Value& result, std::string& error) {
    // Handled before any type dispatch, so operands of any two types can be combined by
    // truthiness.
    if (function == F::And || function == F::Or) {
        result =
            function == F::And ? (a.IsTruthy() && b.IsTruthy()) : (a.IsTruthy() || b.IsTruthy());
        return true;
    }
    // Taking the larger enumerator works as promotion only while Value::Type is declared from the
    // narrowest type to the widest; reordering it would change which helper runs. Int with Float
    // must give Float, for instance.
    const Type common = std::max(a.type(), b.type());
    // Both operands are tested because common may hold just the type of the other one and so hide
    // a Void.
    if (a.Is(Type::Void) || b.Is(Type::Void)) return Unsupported(function, a, &b, error);
    // One string operand is enough to turn the other into text, so + joins and == compares the
    // ToText() forms.
    if (common == Type::String) return ApplyString(function, a.ToText(), b.ToText(), result, error);
    if (common == Type::List) {
        if (a.Is(Type::List) && b.Is(Type::List))
            return ApplyLists(function, a.AsList(), b.AsList(), result, error);
        // A list moves by an integer only when the list is on the left; an integer first, or any
        // other function, ends in the error below.
        if (a.Is(Type::List) && b.Is(Type::Int) &&
            (function == F::Add || function == F::Subtract)) {
            // Add uses b as it is. For Subtract the overflow test in the condition below also does
            // the negation: with b = 3 it stores -3 in steps and reports no overflow.
            std::int64_t steps = b.AsInt();
            // Shifting down by the lowest integer moves every item out of reach, as the largest
            // shift up does.
            if (function == F::Subtract && __builtin_sub_overflow(0, b.AsInt(), &steps)) {
                steps = std::numeric_limits<std::int64_t>::max();
            }
            result = a.AsList().Shifted(steps);
            return true;
        }
        return Unsupported(function, a, &b, error);
    }
    if (common == Type::DivertTarget) {
        // Divert targets can only be tested for equality, and only with each other.
        if (a.type() != b.type() || (function != F::Equal && function != F::NotEqual)) {
            return Unsupported(function, a, &b, error);
        }
        // Comparing with (function == F::Equal) flips the answer for NotEqual: equal targets give
        // true == false, which is false.
        result = (a == b) == (function == F::Equal);
        return true;
    }
    if (common == Type::VariablePointer) return Unsupported(function, a, &b, error);
    if (common == Type::Float) return ApplyFloat(function, ToFloat(a), ToFloat(b), result, error);
    // Only two Bools get here, and only for equality. Other functions on them continue to ApplyInt
    // as 1 and 0, so true + true is 2.
    if (common == Type::Bool && (function == F::Equal || function == F::NotEqual)) {
        result = (a.AsBool() == b.AsBool()) == (function == F::Equal);
        return true;
    }
    return ApplyInt(function, ToInt(a), ToInt(b), result, error);
}

}  // namespace

std::optional<std::int64_t> NativeOperations::WholeNumber(double whole) {
    constexpr double Limit = 9223372036854775808.0;  // 2^63, itself out of range
    // The range is half open because -2^63 is a valid integer and 2^63 is not. The negated form
    // also catches NaN, for which both comparisons are false; writing it as two "out of range"
    // tests would let NaN through to the cast.
    if (!(whole >= -Limit && whole < Limit)) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

// Functions not listed count as binary, so a new unary one must be added here; otherwise Apply
// would read a second operand that the caller did not supply.
int NativeOperations::Arity(NativeFunction function) {
    switch (function) {
        case F::Negate:
        case F::Not:
        case F::Floor:
        case F::Ceiling:
        case F::Int:
        case F::Float:
        case F::ListValue:
        case F::ListMin:
        case F::ListMax:
        case F::ListAll:
        case F::ListInvert:
        case F::ListCount:
            return 1;
        default:
            return 2;
    }
}

// The caller must provide as many operands as Arity() says, since nothing here can check the
// length of the array. On failure result keeps its previous value.
bool NativeOperations::Apply(NativeFunction function, const Value* operands, Value& result,
                             std::string& error) {
    if (Arity(function) == 1) return ApplyUnary(function, operands[0], result, error);
    return ApplyBinary(function, operands[0], operands[1], result, error);
}

}  // namespace satchel::story
