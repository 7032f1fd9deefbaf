#pragma once
// Text from outside files made safe to print in a one-line message.

#include <cstddef>
#include <string>
#include <string_view>

namespace satchel {

/// Shows bytes read from a file in an error line: control bytes and invalid UTF-8 become \xNN
/// escapes, so a message can neither break a line nor corrupt a terminal, and long text is cut.
class PrintableText {
public:
    /// How many bytes of the original a message quotes at most.
    static constexpr size_t DefaultLimit = 120;

    /// The bytes, escaped and cut to `limit` bytes of the original ("..." marks the cut).
    static std::string Of(std::string_view raw, size_t limit = DefaultLimit);
};

}  // namespace satchel
