/*
 * Checks the calendar arithmetic between date parts and 100-nanosecond ticks in both directions
 * against one shared table, then the text formats and the differences between moments. The table
 * covers both ends of the supported years, the Unix epoch and a leap day, where mistakes in day
 * counting would show.
 */
#include <gtest/gtest.h>

#include "engine/io/DateTime.h"
#include "engine/io/TimeSpan.h"

namespace satchel {
namespace {

struct KnownMoment {
    int year, month, day, hour, minute, second;
    int64_t ticks;
};

// Reference tick values of the 100-nanosecond count since 0001-01-01 00:00:00.
constexpr KnownMoment KnownMoments[] = {
    {1, 1, 1, 0, 0, 0, 0},
    {1970, 1, 1, 0, 0, 0, 621355968000000000},
    {2000, 1, 1, 0, 0, 0, 630822816000000000},
    {2024, 2, 29, 13, 45, 30, 638448111300000000},
    {9999, 12, 31, 23, 59, 59, 3155378975990000000},
};

TEST(DateTimeTest, PartsGiveTheKnownTicks) {
    for (const KnownMoment& m : KnownMoments) {
        SCOPED_TRACE(m.year);
        DateTime moment = DateTime::FromParts(m.year, m.month, m.day, m.hour, m.minute, m.second);
        EXPECT_EQ(moment.Ticks(), m.ticks);
    }
}

TEST(DateTimeTest, TicksGiveBackTheParts) {
    for (const KnownMoment& m : KnownMoments) {
        SCOPED_TRACE(m.year);
        // The extra 123 ms must appear in Millisecond() alone and carry into no other part. Even
        // the last row stays inside 9999-12-31, since it ends at 23:59:59.123.
        DateTime moment(m.ticks + 123 * TimeSpan::TicksPerMillisecond);
        EXPECT_EQ(moment.Year(), m.year);
        EXPECT_EQ(moment.Month(), m.month);
        EXPECT_EQ(moment.Day(), m.day);
        EXPECT_EQ(moment.Hour(), m.hour);
        EXPECT_EQ(moment.Minute(), m.minute);
        EXPECT_EQ(moment.Second(), m.second);
        EXPECT_EQ(moment.Millisecond(), 123);
        // Date() cuts the time of day, which equals the moment built from year, month and day with
        // the time left at midnight.
        EXPECT_EQ(moment.Date(), DateTime::FromParts(m.year, m.month, m.day));
    }
}

TEST(DateTimeTest, FormatsBothStampsWithTheChineseWeekday) {
    struct Case {
        DateTime moment;
        const char* withWeekday;
        const char* plain;
    };
    // The rows include a Monday and a Sunday, the two ends of the Chinese week; Sunday is written
    // 星期日, not with a number. 0001-01-01, tick 0, is a Monday, which fixes the weekday count's
    // starting point. Years are padded to four digits.
    const Case cases[] = {
        {DateTime::FromParts(2000, 1, 1), "2000-01-01 星期六 00:00:00", "2000-01-01 00:00:00"},
        {DateTime::FromParts(2024, 6, 10, 9, 5, 7), "2024-06-10 星期一 09:05:07",
         "2024-06-10 09:05:07"},
        {DateTime::FromParts(2024, 6, 16, 23, 59, 59), "2024-06-16 星期日 23:59:59",
         "2024-06-16 23:59:59"},
        {DateTime::FromParts(2024, 2, 29, 13, 45, 30), "2024-02-29 星期四 13:45:30",
         "2024-02-29 13:45:30"},
        {DateTime::FromParts(1, 1, 1), "0001-01-01 星期一 00:00:00", "0001-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.moment.Format(DateTime::WeekdayStampFormat), c.withWeekday);
        EXPECT_EQ(c.moment.Format(DateTime::StampFormat), c.plain);
    }
}

TEST(DateTimeTest, ShortFieldsAreNotPaddedAndOtherTextIsKept) {
    DateTime moment = DateTime::FromParts(2024, 3, 5, 7, 8, 9);
    // A single M, d or H prints without a leading zero, while mm keeps two digits: month 3 gives
    // "3" and minute 8 gives "08".
    EXPECT_EQ(moment.Format("yyyy/M/d H:mm"), "2024/3/5 7:08");
    // Runs of different letters are split even with no separator between them, and text that is no
    // field, such as 日期 or T, passes through.
    EXPECT_EQ(moment.Format("日期 yyyyMMdd, T"), "日期 20240305, T");
}

TEST(DateTimeTest, DifferenceOfTwoMomentsIsATimeSpan) {
    // The pair crosses midnight: 10 minutes to the end of the day plus 0:55:07 makes 1:05:07.
    DateTime saved = DateTime::FromParts(2024, 6, 10, 23, 50, 0);
    DateTime now = DateTime::FromParts(2024, 6, 11, 0, 55, 7);
    TimeSpan span = TimeSpan::Between(saved.Ticks(), now.Ticks());
    EXPECT_EQ(span, now - saved);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 5);
    EXPECT_EQ(span.Seconds(), 7);
    // Minutes() above is the component left after whole hours, 5; TotalMinutes() is the entire
    // span, 65 minutes and 7 seconds.
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 65.0 + 7.0 / 60.0);
    EXPECT_EQ(saved + span, now);
    // A negative span carries its sign in the components: -1:05:07 has -5 minutes, not 55.
    EXPECT_EQ((saved - now).Minutes(), -5);
}

TEST(DateTimeTest, SecondsBecomeSpanComponents) {
    // 3723.5 s = 3600 + 2 * 60 + 3 + 0.5, so the fraction ends up as 500 milliseconds.
    TimeSpan span = TimeSpan::FromSeconds(3723.5);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 2);
    EXPECT_EQ(span.Seconds(), 3);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_EQ(TimeSpan::FromDays(2).TotalHours(), 48.0);
}

}  // namespace
}  // namespace satchel
