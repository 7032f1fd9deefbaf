/*
 * Converts between tick counts and calendar fields, and turns a moment into text. DayNumber splits
 * the whole days off the ticks and std::chrono turns them into year, month, day and weekday, while
 * TimeOfDay keeps the remainder for the clock fields. Format cuts its pattern into runs of one
 * repeated character, and FieldText replaces each run with its field or copies it.
 */
#include "engine/io/DateTime.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>

#include "engine/io/Clock.h"

namespace satchel {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// Days from 0001-01-01 to the system clock's epoch (1970-01-01).
constexpr int64_t DaysBeforeEpoch =
    -sys_days{std::chrono::year{1} / 1 / 1}.time_since_epoch().count();

// Indexed by DayOfWeek, so Sunday must stay first.
constexpr std::array<std::string_view, 7> ChineseWeekdays = {"星期日", "星期一", "星期二", "星期三",
                                                             "星期四", "星期五", "星期六"};

// Day 0 is 0001-01-01, so day 719162 becomes chrono's day 0, 1970-01-01.
sys_days SystemDay(int64_t dayNumber) {
    return sys_days{std::chrono::days{dayNumber - DaysBeforeEpoch}};
}

year_month_day CalendarDay(int64_t dayNumber) {
    return year_month_day{SystemDay(dayNumber)};
}

// Adds zeros on the left and never truncates: 7 at width 2 gives "07", 2024 at width 2 stays
// "2024".
std::string Padded(int value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Rounds down where plain division rounds toward zero, so tick -1 falls in day -1 rather than day
// 0. The divisor must be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return quotient - (value % divisor < 0 ? 1 : 0);
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}};
    // The conversion to sys_days does not reject a bad day: February 30 would become a day in
    // March.
    assert(date.ok() && year >= 1 && year <= 9999 && "DateTime::FromParts of an invalid date");
    int64_t dayNumber = sys_days{date}.time_since_epoch().count() + DaysBeforeEpoch;
    return DateTime(dayNumber * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                    millisecond * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::Now() {
    return Clock::Current().Now();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(DayNumber()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(DayNumber()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(DayNumber()).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday{SystemDay(DayNumber())}.c_encoding());
}

int DateTime::Hour() const {
    return TimeOfDay().Hours();
}

int DateTime::Minute() const {
    return TimeOfDay().Minutes();
}

int DateTime::Second() const {
    return TimeOfDay().Seconds();
}

int DateTime::Millisecond() const {
    return TimeOfDay().Milliseconds();
}

DateTime DateTime::Date() const {
    return DateTime(DayNumber() * TimeSpan::TicksPerDay);
}

// Date rounds down, so the result is not negative even for ticks below zero.
TimeSpan DateTime::TimeOfDay() const {
    return *this - Date();
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    for (size_t start = 0; start < pattern.size();) {
        // A run ends at the first different byte: "MM-dd" yields "MM", "-" and "dd".
        size_t end = pattern.find_first_not_of(pattern[start], start);
        if (end == std::string_view::npos) end = pattern.size();
        text += FieldText(pattern.substr(start, end - start));
        start = end;
    }
    return text;
}

std::string DateTime::FieldText(std::string_view run) const {
    // Only y pads to the full length of its run: year 33 under "yyyy" is "0033".
    const size_t width = std::min<size_t>(run.size(), 2);
    switch (run.front()) {
        case 'y':
            return Padded(Year(), run.size());
        case 'M':
            return Padded(Month(), width);
        case 'd':
            return run.size() >= 3 ? std::string(ChineseWeekdays[DayOfWeek()])
                                   : Padded(Day(), width);
        case 'H':
            return Padded(Hour(), width);
        case 'm':
            return Padded(Minute(), width);
        case 's':
            return Padded(Second(), width);
        default:
            return std::string(run);
    }
}

int64_t DateTime::DayNumber() const {
    return FloorDivide(ticks, TimeSpan::TicksPerDay);
}

}  // namespace satchel
