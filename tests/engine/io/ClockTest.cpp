/*
 * Checks that DateTime::Now() follows whichever clock is installed, and that SystemClock answers
 * in local time. Both the installed clock and the TZ variable are process-wide, so each test puts
 * them back before it ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/io/Clock.h"
#include "engine/io/ManualClock.h"
#include "engine/io/SystemClock.h"

namespace satchel {
namespace {

TEST(ClockTest, InstalledClockIsWhatTheGameReads) {
    ManualClock clock(DateTime::FromParts(2024, 6, 10, 12, 0, 0));
    Clock::Install(&clock);
    EXPECT_EQ(DateTime::Now(), DateTime::FromParts(2024, 6, 10, 12, 0, 0));
    clock.Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(DateTime::Now(), DateTime::FromParts(2024, 6, 10, 12, 5, 0));
    // Null brings back a real clock; it also drops the pointer to the local `clock` before that
    // goes out of scope.
    Clock::Install(nullptr);
    EXPECT_GE(DateTime::Now().Year(), 2024);
}

// Sets the time zone for one test and restores the previous one afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        // The C library rereads TZ here, so the call has to follow setenv.
        tzset();
    }
    ~TimeZone() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST(ClockTest, SystemClockGivesLocalTimeInTheDeviceZone) {
    TimeZone zone("CST-8");  // eight hours ahead of UTC, no daylight saving
    constexpr int64_t unixEpochTicks = 621355968000000000;
    int64_t utcTicks = unixEpochTicks + std::chrono::duration_cast<std::chrono::seconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                                .count() *
                                            TimeSpan::TicksPerSecond;
    // utcTicks is cut to whole seconds and read slightly before SystemClock, so the difference can
    // exceed eight hours a little; 2.0 / 3600.0 allows two seconds, expressed in hours.
    TimeSpan aheadOfUtc = TimeSpan::Between(utcTicks, SystemClock().Now().Ticks());
    EXPECT_NEAR(aheadOfUtc.TotalHours(), 8.0, 2.0 / 3600.0);
}

}  // namespace
}  // namespace satchel
