#pragma once
// The daily password of safe boxes: six digits derived from the local date.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/DateTime.h"

namespace satchel {

/// Turns a calendar day into a six-digit password by a linear rule on the number of days
/// since BaseDate, so the code changes at local midnight. Days before BaseDate or from
/// MaxDate on get a fixed fallback.
class TimeBasedPassword {
public:
    /// Factor applied to the day number.
    static constexpr std::int32_t Multiplier = 23;
    /// Offset added after the factor; a multiple of Multiplier, so the rule can be inverted.
    static constexpr std::int32_t Key = 23 * 4321;

    /// The first day that has a daily password (day number 0).
    static DateTime BaseDate();
    /// BaseDate plus 100 years: the first day without one.
    static DateTime MaxDate();

    /// The daily password of the day of this date and time.
    static std::string GeneratePassword(DateTime date);
    /// The daily password of the current local date, read at every call.
    static std::string GeneratePasswordForToday();
    /// The day whose daily password this is; false (and the date cleared) when it is none.
    static bool TryReversePasswordToDate(std::string_view password, DateTime& generatedDate);
    /// True when the text is exactly six decimal digits.
    static bool IsSixDigits(std::string_view text);

private:
    static std::int64_t DaysInRange();
};

}  // namespace satchel
