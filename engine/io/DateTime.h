#pragma once
// A local date and time, stored as 100-nanosecond ticks since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar: the form in which the game writes times to files.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/TimeSpan.h"

namespace satchel {

/// A local date and time with tick precision, years 1 to 9999.
class DateTime {
public:
    /// The save game's time text, weekday included: "2024-06-10 星期一 13:45:30".
    static constexpr std::string_view WeekdayStampFormat = "yyyy-MM-dd dddd HH:mm:ss";
    /// The activity log's time text: "2024-06-10 13:45:30".
    static constexpr std::string_view StampFormat = "yyyy-MM-dd HH:mm:ss";

    /// 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    /// The moment this many ticks after 0001-01-01 00:00:00.
    explicit constexpr DateTime(int64_t ticks) : ticks(ticks) {}

    /// The moment given by its parts; they must form a real date and time of years 1 .. 9999.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    /// The current local time, read from Clock::Current().
    static DateTime Now();

    /// Ticks since 0001-01-01 00:00:00.
    constexpr int64_t Ticks() const { return ticks; }
    /// The year, 1 .. 9999.
    int Year() const;
    /// The month, 1 .. 12.
    int Month() const;
    /// The day of the month, 1 .. 31.
    int Day() const;
    /// The day of the week, 0 (Sunday) .. 6 (Saturday).
    int DayOfWeek() const;
    /// The hour, 0 .. 23.
    int Hour() const;
    /// The minute, 0 .. 59.
    int Minute() const;
    /// The second, 0 .. 59.
    int Second() const;
    /// The millisecond, 0 .. 999.
    int Millisecond() const;
    /// The same day at midnight.
    DateTime Date() const;
    /// The time since midnight.
    TimeSpan TimeOfDay() const;

    /// The text of the pattern with these fields replaced: yyyy (year), MM / M (month), dd / d
    /// (day), dddd (weekday in Chinese, 星期一 .. 星期日), HH / H (hour of 24), mm (minute),
    /// ss (second). Every other character is copied as it is.
    std::string Format(std::string_view pattern) const;

    /// Moments moved by a span, the span between two moments, and their order.
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t DayNumber() const;
    std::string FieldText(std::string_view run) const;

    int64_t ticks = 0;
};

}  // namespace satchel
