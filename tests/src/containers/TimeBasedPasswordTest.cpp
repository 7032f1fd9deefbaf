/*
 * Checks the rule that turns a day into a six-digit password, and its inverse. A day's number is
 * its distance from the base date times the multiplier, plus the key, padded with zeros to six
 * digits. The tests cover the first days, both ends of the range, the fallback outside it and
 * texts the inverse must refuse.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/io/ManualClock.h"
#include "src/containers/TimeBasedPassword.h"

namespace satchel {
namespace {

using P = TimeBasedPassword;

class TimeBasedPasswordTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    // Drops the pointer to a test's local clock, which no longer exists once the test body has
    // ended.
    void TearDown() override { Clock::Install(nullptr); }
    static DateTime Day(std::int64_t n) { return P::BaseDate() + TimeSpan::FromDays(n); }
};

TEST_F(TimeBasedPasswordTest, TheFirstDayGivesTheKeyAndEachNextDayTheMultiplierMore) {
    EXPECT_EQ(P::GeneratePassword(P::BaseDate()), "099383");
    // The time of day is ignored: one minute before midnight still counts as day 1, so 99383 + 23
    // = 99406.
    EXPECT_EQ(P::GeneratePassword(Day(1) + TimeSpan::FromMinutes(23 * 60 + 59)), "099406");
    ManualClock clock(Day(2) + TimeSpan::FromMinutes(1));
    Clock::Install(&clock);
    EXPECT_EQ(P::GeneratePasswordForToday(), "099429");
    clock.Advance(TimeSpan::FromDays(1));  // read anew at every call
    EXPECT_EQ(P::GeneratePasswordForToday(), "099452");
}

TEST_F(TimeBasedPasswordTest, EveryDayOfTheRangeHasSixDigitsAndTheRuleCanBeInverted) {
    EXPECT_EQ(P::Key % P::Multiplier, 0);
    std::int64_t days = (P::MaxDate() - P::BaseDate()).Days();
    EXPECT_EQ(P::MaxDate(), DateTime::FromParts(2124, 1, 1));
    // The range has 36524 days, so the last one gives 36523 * 23 + 99383 = 939412, which still
    // fits six digits.
    std::int64_t last = static_cast<std::int64_t>(days - 1) * P::Multiplier + P::Key;
    EXPECT_LE(last, 999999);
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{1}, std::int64_t{1088}, days - 1}) {
        DateTime found;
        ASSERT_TRUE(P::TryReversePasswordToDate(P::GeneratePassword(Day(n)), found)) << n;
        EXPECT_EQ(found, Day(n));
    }
    EXPECT_FALSE(Log::ContainsAny("超出有效范围"));
}

TEST_F(TimeBasedPasswordTest, DaysOutsideTheRangeGetTheFallbackWithAWarning) {
    EXPECT_EQ(P::GeneratePassword(Day(-1)), "264713");
    EXPECT_TRUE(Log::Contains(
        "[TimeBasedPassword] 日期 2023/12/31 超出有效范围 (2024-01-01 to 2123-12-31)。",
        LogLevel::Warning));
    // MaxDate itself is already outside: the upper end is exclusive.
    EXPECT_EQ(P::GeneratePassword(P::MaxDate()), "264713");
}

TEST_F(TimeBasedPasswordTest, TheReverseCheckRefusesWhatNoDayProduces) {
    // The last two numbers are multiples of 23, so divisibility alone would accept them. 23 lies
    // below the key, and 999994 would be day 39157, past the end of the range.
    for (const char* text : {"12345", "1234567", "09938a", "099384", "000023", "999994", ""}) {
        // Starts from a real date so that the reset to a default DateTime on failure can be seen.
        DateTime found = P::BaseDate();
        EXPECT_FALSE(P::TryReversePasswordToDate(text, found)) << text;
        EXPECT_EQ(found, DateTime()) << text;
    }
}

}  // namespace
}  // namespace satchel
