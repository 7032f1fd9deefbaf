/*
 * Builds the local time from two parts: calendar fields to the whole second, then the rest as
 * 100-nanosecond ticks.
 */
#include "engine/io/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace satchel {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    system_clock::time_point now = system_clock::now();
    // Rounding down keeps the remainder from going negative; a quarter of a second past the whole
    // one adds 2,500,000 ticks.
    time_point<system_clock, seconds> wholeSeconds = floor<seconds>(now);
    std::time_t unixTime = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&unixTime, &local);
    // A leap second shows as the last second of its minute.
    DateTime moment = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                          local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
    return moment +
           TimeSpan(duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(now - wholeSeconds)
                        .count());
}

}  // namespace satchel
