#pragma once
// Composite formatting of the game's texts: "{0} 用时 {1:D2}:{2:D2}, 价值 {3:N0}".

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace satchel {

/// One argument of Format: an integer, a floating-point number or a text.
class FormatArg {
public:
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T v) : value_(static_cast<double>(v)), isFloat_(std::is_same_v<T, float>) {}
    FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const char* v) : value_(std::string(v)) {}

    /// The argument rendered with a format specifier ("", "D2", "F1", "N0", ...).
    std::string Render(std::string_view code) const;

private:
    std::variant<std::int64_t, double, std::string> value_;
    bool isFloat_ = false;
};

/// Renders {index[,alignment][:code]} placeholders; "{{" and "}}" are literal braces.
/// Specs: D<n> zero-padded integer, F<n> fixed decimals, N<n> grouped thousands with
/// n decimals, P<n> percent; none gives the shortest text that reads back the same.
/// A placeholder without its argument is kept as written.
std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args);

/// Format("{0}:{1:D2}", minutes, seconds).
template <class... Args>
std::string Format(std::string_view pattern, Args&&... args) {
    return FormatList(pattern, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

}  // namespace satchel
