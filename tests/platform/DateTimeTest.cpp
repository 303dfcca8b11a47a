// Dates: the text form and its parsers, validation of fields with leap years, second
// arithmetic across day, month and year ends, and same-day checks.
#include <gtest/gtest.h>

#include <string>

#include "platform/DateTime.h"

namespace {

using engine::DateTime;

// Checks DateTime from its fields through text, parsing and second arithmetic. Most expected
// values are built by this helper, which fails the test when the fields are refused, so a mistyped
// date in a table shows up as such. Dates run from Min, the start of year 1, to Max in year 9999,
// and results are held to that range.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    auto date = DateTime::FromFields(y, mo, d, h, mi, s);
    EXPECT_TRUE(date.has_value()) << y << "-" << mo << "-" << d;
    // The failed expectation does not stop the test, so Min stands in and the rest of the table
    // can still be built.
    return date.value_or(DateTime::Min());
}

TEST(DateTime, TextRoundTrip) {
    struct Case {
        DateTime date;
        const char* text;
    };
    const Case cases[] = {
        {At(2026, 12, 23, 3, 37, 48), "2026-12-23 03:37:48"},
        {At(1, 1, 1), "0001-01-01 00:00:00"},
        {At(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
        {At(2024, 2, 29, 12, 0, 5), "2024-02-29 12:00:05"},
        {At(2000, 2, 29, 23, 59, 0), "2000-02-29 23:59:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.date.ToText(), c.text);
        EXPECT_EQ(DateTime::Parse(c.text), c.date);
    }
}

// Parse reports failure only by returning Min, so its result alone cannot tell a bad text from the
// valid text of Min itself. ParseIso returns an empty optional instead.
TEST(DateTime, TextsThatDoNotParseGiveTheEarliestDate) {
    const char* bad[] = {
        "",
        "garbage",
        "2026-12-23T03:37:48",   // the script's form is not the platform's text form
        "2026-12-23 03:37",      // too short
        "2026-12-23 03:37:48 ",  // trailing space
        " 2026-12-23 03:37:48",
        "2026-13-01 00:00:00",  // month
        "2026-00-01 00:00:00",
        "2026-04-31 00:00:00",  // day past the month's end
        "2025-02-29 00:00:00",  // not a leap year
        "1900-02-29 00:00:00",
        "2026-01-01 24:00:00",  // hour
        "2026-01-01 23:60:00",
        "2026-01-01 23:59:60",
        "0000-01-01 00:00:00",  // year
        "2026-1-01 00:00:000",
        "+026-01-01 00:00:00",
        "2026/01/01 00:00:00",
        "12/23/2026 3:37:48 AM",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DateTime::Parse(text), DateTime::Min());
    }
    EXPECT_EQ(DateTime::Min().ToText(), "0001-01-01 00:00:00");
}

// The T between date and time is required, as are the seconds, and the day must exist in its
// month.
TEST(DateTime, ScriptFormParses) {
    EXPECT_EQ(DateTime::ParseIso("2026-12-23T03:37:48"), At(2026, 12, 23, 3, 37, 48));
    EXPECT_FALSE(DateTime::ParseIso("2026-12-23 03:37:48").has_value());
    EXPECT_FALSE(DateTime::ParseIso("2026-02-30T00:00:00").has_value());
    EXPECT_FALSE(DateTime::ParseIso("2026-12-23T03:37").has_value());
}

// Years divisible by 100 are leap years only when 400 divides them too: 2000 is one, 1900 and 2100
// are not.
TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
    EXPECT_TRUE(DateTime::FromFields(2024, 2, 29, 0, 0, 0).has_value());
    EXPECT_FALSE(DateTime::FromFields(2023, 2, 29, 0, 0, 0).has_value());
    EXPECT_FALSE(DateTime::FromFields(2026, 6, 31, 0, 0, 0).has_value());
    EXPECT_FALSE(DateTime::FromFields(2026, 6, 0, 0, 0, 0).has_value());
    EXPECT_FALSE(DateTime::FromFields(2026, 6, 1, -1, 0, 0).has_value());
    EXPECT_FALSE(DateTime::FromFields(10000, 1, 1, 0, 0, 0).has_value());
}

TEST(DateTime, AddSecondsCrossesDayMonthAndYearEnds) {
    struct Case {
        DateTime from;
        int64_t seconds;
        DateTime to;
    };
    // The same 3600 seconds from 23:00 on 28 February reach the 29th in 2024 but 1 March in 2023.
    // Crossing 2000 takes 366 days. The last two rows leave the range and stop at Min and Max
    // rather than wrapping or failing.
    const Case cases[] = {
        {At(2026, 12, 31, 23, 59, 59), 1, At(2027, 1, 1)},
        {At(2024, 2, 28, 23, 0, 0), 3600, At(2024, 2, 29)},
        {At(2023, 2, 28, 23, 0, 0), 3600, At(2023, 3, 1)},
        {At(2024, 3, 1), -1, At(2024, 2, 29, 23, 59, 59)},
        {At(2026, 6, 15, 12), 86400 * 365, At(2027, 6, 15, 12)},
        {At(2000, 1, 1), 86400LL * 366, At(2001, 1, 1)},
        {At(1, 1, 1), -5, DateTime::Min()},
        {At(9999, 12, 31, 23, 59, 0), 3600, DateTime::Max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToText() + " + " + std::to_string(c.seconds));
        EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to);
    }
}

// Day counting agrees with a walk through every day of four centuries.
TEST(DateTime, SecondsSinceMinCountsEveryDay) {
    DateTime day = At(1899, 12, 31);
    // 146,097 days make 400 Gregorian years; the extra 400 carry the walk into early 2301, past
    // the end of February 2300, which has no 29th.
    for (int i = 0; i < 146097 + 400; ++i) {
        DateTime next = day.AddSeconds(86400);
        ASSERT_EQ(next.SecondsSinceMin() - day.SecondsSinceMin(), 86400);
        const bool monthEnd = day.day() == DateTime::DaysInMonth(day.year(), day.month());
        // The expected day comes from DaysInMonth, so arithmetic and month lengths must agree. An
        // assertion ends the walk at the first wrong day instead of reporting thousands.
        ASSERT_EQ(next.day(), monthEnd ? 1 : day.day() + 1) << day.ToText();
        day = next;
    }
}

TEST(DateTime, SameDayComparesTheCalendarDayOnly) {
    EXPECT_TRUE(DateTime::SameDay(At(2026, 3, 4, 0, 0, 0), At(2026, 3, 4, 23, 59, 59)));
    EXPECT_FALSE(DateTime::SameDay(At(2026, 3, 4, 23, 59, 59), At(2026, 3, 5)));
    EXPECT_FALSE(DateTime::SameDay(At(2026, 3, 4), At(2025, 3, 4)));
    EXPECT_FALSE(DateTime::SameDay(At(2026, 3, 4), At(2026, 4, 4)));
    // Ordering, unlike SameDay, looks at the time down to the second.
    EXPECT_TRUE(At(2026, 3, 4) < At(2026, 3, 4, 0, 0, 1));
}

}  // namespace
