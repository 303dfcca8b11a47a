// Local dates and times: validation, the text form, parsing and second arithmetic.
#include "platform/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// Checks, formats, parses and shifts calendar times by mapping them to a count of seconds from
// 0001-01-01 and back. FromFields is the gate for values from outside, and both parsers end in it,
// while the private constructor takes its fields unchecked. AddSeconds goes through
// SecondsSinceMin and FromSecondsSinceMin, which undo each other, so month ends and leap days need
// no handling of their own there. No time zone or clock change enters, so a day has 86400 seconds.
constexpr int64_t kSecondsPerDay = 86400;

// Days from 0001-01-01 to the given date (proleptic Gregorian calendar).
int64_t DaysSinceMin(int year, int month, int day) {
    static constexpr int kDaysBeforeMonth[12] = {0,   31,  59,  90,  120, 151,
                                                 181, 212, 243, 273, 304, 334};
    int64_t y = year - 1;
    // Each full year before this one counts 365 days, plus one per leap year among them. For 2024,
    // y is 2023 and the leap days are 505 - 20 + 5 = 490.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    days += kDaysBeforeMonth[month - 1];
    // The table describes a common year, so this year's own leap day is added once February is
    // over.
    if (month > 2 && DateTime::IsLeapYear(year))
        ++days;
    return days + day - 1;
}

// Reads exactly count decimal digits at text[at].
bool ReadDigits(const std::string& text, size_t at, size_t count, int& out) {
    if (at + count > text.size())
        return false;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // Set only after each digit has passed, so a failed read leaves out as it was.
    out = value;
    return true;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute,
                                             int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return std::nullopt;
    // The month was checked just above, so DaysInMonth gives a real length here and not its 0 for
    // a bad month.
    if (day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year_, month_, day_, hour_,
                  minute_, second_);
    return text;
}

std::optional<DateTime> DateTime::ParseWithSeparator(const std::string& text, char separator) {
    // "YYYY-MM-DD?HH:MM:SS", nothing before or after.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != separator ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
        !ReadDigits(text, 8, 2, day) || !ReadDigits(text, 11, 2, hour) ||
        !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
        return std::nullopt;
    return FromFields(year, month, day, hour, minute, second);
}

DateTime DateTime::Parse(const std::string& text) {
    return ParseWithSeparator(text, ' ').value_or(Min());
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
    return ParseWithSeparator(text, 'T');
}

int64_t DateTime::SecondsSinceMin() const {
    return DaysSinceMin(year_, month_, day_) * kSecondsPerDay + hour_ * 3600 + minute_ * 60 +
           second_;
}

DateTime DateTime::FromSecondsSinceMin(int64_t seconds) {
    int64_t days = seconds / kSecondsPerDay;
    int64_t rest = seconds % kSecondsPerDay;
    // Whole 400-, 100-, 4- and 1-year cycles from 0001-01-01.
    int64_t cycles400 = days / 146097;
    days %= 146097;
    // 400 years have one day more than 4 * 36524, so the last day of the cycle would divide to 4.
    // The cap keeps it in the fourth century: days = 146096 gives 3 and ends as 0400-12-31.
    int64_t cycles100 = std::min<int64_t>(days / 36524, 3);
    days -= cycles100 * 36524;
    int64_t cycles4 = days / 1461;
    days %= 1461;
    // The same cap for the last day of a four-year cycle: 1460 / 365 is 4, yet that day still
    // belongs to the leap year closing the cycle.
    int64_t years = std::min<int64_t>(days / 365, 3);
    days -= years * 365;
    int year = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
    int month = 1;
    // days counts from zero here: 31 left in January moves on to February with 0 left, which
    // becomes day 1.
    while (days >= DaysInMonth(year, month)) {
        days -= DaysInMonth(year, month);
        ++month;
    }
    return DateTime(year, month, static_cast<int>(days) + 1, static_cast<int>(rest / 3600),
                    static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    const int64_t now = SecondsSinceMin();
    const int64_t last = Max().SecondsSinceMin();
    int64_t target;
    // Compares with the room left on either side before adding, so that a huge value is clamped
    // and the sum cannot overflow.
    if (seconds > last - now)
        target = last;
    else if (seconds < -now)
        target = 0;
    else
        target = now + seconds;
    return FromSecondsSinceMin(target);
}

bool DateTime::SameDay(const DateTime& a, const DateTime& b) {
    return a.year_ == b.year_ && a.month_ == b.month_ && a.day_ == b.day_;
}

}  // namespace engine
