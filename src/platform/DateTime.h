// A local date and time to the second, its text form and its parsers.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class DateTime {
public:
    // The earliest representable date: 0001-01-01 00:00:00.
    DateTime() = default;
    static DateTime Min() { return DateTime(); }
    static DateTime Max() { return DateTime(9999, 12, 31, 23, 59, 59); }

    // A date from its fields when they name a real moment: year 1 to 9999, month 1 to 12, a
    // day that the month has (29 February only in leap years), hour 0 to 23, minute and
    // second 0 to 59.
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour, int minute,
                                              int second);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }

    // The platform's text form, "2026-12-23 03:37:48".
    std::string ToText() const;
    // Reads the text form back; a text that does not parse gives Min().
    static DateTime Parse(const std::string& text);
    // Reads "YYYY-MM-DDTHH:MM:SS"; nothing when the text is not in that form or names no
    // real moment.
    static std::optional<DateTime> ParseIso(const std::string& text);

    // The moment seconds later (earlier when negative), kept within Min() and Max().
    DateTime AddSeconds(int64_t seconds) const;
    static bool SameDay(const DateTime& a, const DateTime& b);

    // Seconds since Min().
    int64_t SecondsSinceMin() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    DateTime(int year, int month, int day, int hour, int minute, int second)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}
    static std::optional<DateTime> ParseWithSeparator(const std::string& text, char separator);
    static DateTime FromSecondsSinceMin(int64_t seconds);

    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
};

}  // namespace engine
