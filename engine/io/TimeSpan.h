#pragma once
// A length of time in 100-nanosecond ticks, the unit of the times written to files.

#include <cmath>
#include <compare>
#include <cstdint>

namespace satchel {

/// A signed length of time counted in 100-nanosecond ticks.
class TimeSpan {
public:
    /// Ticks in one millisecond, second, minute, hour and day.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    /// A span of no time.
    constexpr TimeSpan() = default;
    /// A span of this many ticks.
    explicit constexpr TimeSpan(int64_t ticks) : ticks(ticks) {}

    /// The span from one tick value to a later one (negative when `to` is earlier).
    static constexpr TimeSpan Between(int64_t fromTicks, int64_t toTicks) {
        return TimeSpan(toTicks - fromTicks);
    }
    /// A span of (fractional) seconds, to the nearest tick.
    static TimeSpan FromSeconds(double seconds) {
        return TimeSpan(std::llround(seconds * TicksPerSecond));
    }
    /// A span of (fractional) minutes, to the nearest tick.
    static TimeSpan FromMinutes(double minutes) {
        return TimeSpan(std::llround(minutes * TicksPerMinute));
    }
    /// A span of whole days.
    static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * TicksPerDay); }

    /// The length in ticks.
    constexpr int64_t Ticks() const { return ticks; }
    /// The whole days of the span.
    constexpr int64_t Days() const { return ticks / TicksPerDay; }
    /// The hours left after the whole days, -23 .. 23.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    /// The minutes left after the whole hours, -59 .. 59.
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    /// The seconds left after the whole minutes, -59 .. 59.
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    /// The milliseconds left after the whole seconds, -999 .. 999.
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks / TicksPerMillisecond % 1000);
    }
    /// The whole span in fractional days.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    /// The whole span in fractional hours.
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    /// The whole span in fractional minutes.
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    /// The whole span in fractional seconds.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    /// Sum, difference, negation and order of spans.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

}  // namespace satchel
