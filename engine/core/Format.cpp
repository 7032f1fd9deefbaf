/*
 * Turns a pattern with numbered placeholders and a list of arguments into text. FormatList scans
 * the pattern once from left to right and passes each placeholder's code to Render, which picks a
 * number helper by the code's first letter. Padding to the alignment comes last, on the rendered
 * text. Nothing is kept between calls.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace satchel {

namespace {

std::string Shortest(double value, bool isFloat) {
    char buffer[64];
    // A float must be narrowed back first: 0.1f printed as a double would come out as
    // 0.10000000149011612 instead of 0.1.
    auto result = isFloat ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Fixed(double value, int decimals) {
    char buffer[128];
    // Halves away from zero, as the game's texts expect of fixed-point numbers.
    double scale = std::pow(10.0, decimals);
    // Rounding before printing settles exact ties: 2.5 with no decimals becomes 3, where printf
    // alone would usually give 2.
    double rounded = std::round(value * scale) / scale;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string text(buffer);
    // A small negative can round to zero, as -0.04 does to "-0.0" with one decimal; text made of
    // zeros alone loses its sign.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string GroupThousands(const std::string& fixed) {
    size_t start = fixed.starts_with('-') ? 1 : 0;
    size_t dot = fixed.find('.');
    size_t integerEnd = dot == std::string::npos ? fixed.size() : dot;
    std::string out = fixed.substr(0, start);
    for (size_t i = start; i < integerEnd; ++i) {
        out += fixed[i];
        size_t remaining = integerEnd - i - 1;
        // The comma depends on the digits still to come: in 1234567 six remain after the 1 and
        // three after the 4, giving 1,234,567. With none left, no comma lands before the dot.
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
    return out + fixed.substr(integerEnd);
}

int Precision(std::string_view code, int fallback) {
    // A letter alone, or no code, takes the fallback; a suffix that is not a number reads as 0.
    if (code.size() <= 1) return fallback;
    return std::atoi(std::string(code.substr(1)).c_str());
}

std::string PadInteger(std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // The width counts digits without the sign, so -5 at width 2 becomes "-05".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FormatArg::Render(std::string_view code) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    bool integer = std::holds_alternative<std::int64_t>(value_);
    double number =
        integer ? static_cast<double>(std::get<std::int64_t>(value_)) : std::get<double>(value_);
    char kind = code.empty() ? '\0' : static_cast<char>(std::toupper(code[0]));
    switch (kind) {
        case 'D':
            // A floating-point argument loses its fraction here, so 2.9 prints as 2.
            return PadInteger(
                integer ? std::get<std::int64_t>(value_) : static_cast<std::int64_t>(number),
                Precision(code, 1));
        case 'F':
            return Fixed(number, Precision(code, 2));
        case 'N':
            return GroupThousands(Fixed(number, Precision(code, 2)));
        case 'P':
            return GroupThousands(Fixed(number * 100.0, Precision(code, 2))) + "%";
        default:
            return integer ? std::to_string(std::get<std::int64_t>(value_))
                           : Shortest(number, isFloat_);
    }
}

std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives the text "{0}" and no
        // argument is looked up.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        // A single closing brace, or an opening one that is never closed, is copied as an ordinary
        // character.
        size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            continue;
        }
        std::string_view body = pattern.substr(i + 1, close - i - 1);
        size_t colon = body.find(':');
        std::string_view head = body.substr(0, colon);
        std::string_view code = colon == std::string_view::npos ? "" : body.substr(colon + 1);
        size_t comma = head.find(',');
        int index = -1;
        auto parsed =
            std::from_chars(head.data(), head.data() + std::min(comma, head.size()), index);
        if (parsed.ec != std::errc() || index < 0 || index >= static_cast<int>(args.size())) {
            out += pattern.substr(i, close - i + 1);
        } else {
            std::string text = args[index].Render(code);
            int alignment = comma == std::string_view::npos
                                ? 0
                                : std::atoi(std::string(head.substr(comma + 1)).c_str());
            // A positive alignment pads on the left and a negative one on the right: "42" in {0,5}
            // gets three spaces before it, in {0,-5} three after. Longer text is not cut.
            int pad = std::abs(alignment) - static_cast<int>(text.size());
            if (pad > 0) alignment > 0 ? text.insert(0, pad, ' ') : text.append(pad, ' ');
            out += text;
        }
        // Continues after the closing brace, so braces inside an argument's text are not read as
        // placeholders.
        i = close;
    }
    return out;
}

}  // namespace satchel
