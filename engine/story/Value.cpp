/*
 * Reads a story value as a condition or as printed text, in both cases by switching on type().
 * That type is the variant's index cast to the enum, so the enum and the variant must list their
 * kinds in the same order; otherwise a case would call a getter that throws. Floats are printed by
 * FloatText, which picks plain or exponent notation from the size of the number.
 */
#include "engine/story/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/story/Container.h"

namespace satchel::story {

bool Value::IsTruthy() const {
    switch (type()) {
        case Type::Bool:
            return AsBool();
        case Type::Int:
            return AsInt() != 0;
        case Type::Float:
            // NaN differs from 0.0, so it counts as true.
            return AsFloat() != 0.0;
        case Type::String:
            return !AsString().empty();
        case Type::List:
            return !AsList().empty();
        case Type::Void:
            return false;
        case Type::DivertTarget:
        case Type::VariablePointer:
            return true;
    }
    return false;
}

std::string Value::ToText() const {
    switch (type()) {
        case Type::Bool:
            return AsBool() ? "true" : "false";
        case Type::Int:
            return std::to_string(AsInt());
        case Type::Float:
            return FloatText(AsFloat());
        case Type::String:
            return AsString();
        case Type::List:
            return AsList().ToText();
        case Type::DivertTarget: {
            // The target must have a container, since its path is built through that pointer.
            const Position& target = AsDivertTarget().target;
            return "DivertTargetValue(" + target.container->PathTo(target.index) + ")";
        }
        case Type::VariablePointer:
            return "VariablePointerValue(" + AsPointer().name + ")";
        case Type::Void:
            return "";
    }
    return "";
}

std::string Value::FloatText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0.0 as well, so it prints without a sign.
    if (value == 0.0) return "0";
    // Shortest digits d1..dk and the exponent n with value = 0.d1..dk * 10^n, then laid out
    // the way a script engine prints numbers.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                   std::chars_format::scientific)
                         .ptr;
    const std::string scientific(buffer, end);
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // Scientific form has one digit before the point, hence the + 1: 1234.5 gives "1.2345e+03", so
    // the digits are "12345" and n is 4.
    const int n = std::atoi(scientific.c_str() + e + 1) + 1;
    const int k = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    // Whole numbers are padded with zeros: 100 has the digit "1" and n = 3, so two zeros follow.
    if (k <= n && n <= 21) {
        text += digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: "12345" with n = 4 becomes "1234.5".
        text.append(digits, 0, n).append(".").append(digits, n);
    } else if (-6 < n && n <= 0) {
        // Small fractions get -n zeros after the point: 0.05 has the digit "5" and n = -1, giving
        // "0.05".
        text.append("0.").append(-n, '0').append(digits);
    } else {
        // Everything else uses an exponent: 1e21 has n = 22 and prints "1e+21", and 1.5e-7 has n =
        // -6 and prints "1.5e-7".
        text += digits.substr(0, 1);
        if (k > 1) text.append(".").append(digits, 1);
        text += n - 1 >= 0 ? "e+" : "e-";
        text += std::to_string(std::abs(n - 1));
    }
    return text;
}

}  // namespace satchel::story
