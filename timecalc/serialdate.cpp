#include "serialdate.h"

#include <cmath>
#include <cstdint>

namespace timecalc {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kSerialEpoch = -25569;

// Splits a moment into its day number and its second of the day, rounding to
// the nearest second (a carry into the next day moves the day).
struct Split {
    std::int64_t day;
    int secondOfDay;
};

// Beyond this many days (about 270 million years) a moment has no calendar
// meaning, and its whole part or year would overflow an integer: such moments
// read as day 0, 00:00, like non-finite ones.
constexpr double kMaxDays = 1e11;

Split SplitMoment(SerialDate moment) {
    if (!std::isfinite(moment) || std::fabs(moment) >= kMaxDays) return {0, 0};
    const double whole = std::trunc(moment);
    const double fraction = std::fabs(moment - whole);
    std::int64_t day = static_cast<std::int64_t>(whole);
    auto seconds = static_cast<std::int64_t>(std::llround(fraction * 86400.0));
    if (seconds >= 86400) {
        seconds -= 86400;
        day += moment < 0 ? -1 : 1;
    }
    return {day, static_cast<int>(seconds)};
}

Civil CivilOf(SerialDate moment) { return CivilFromDays(SplitMoment(moment).day + kSerialEpoch); }

}  // namespace

SerialDate MakeDate(int year, int month, int day) {
    // Normalise the month into [1:12], carrying whole years (floor division).
    const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    const std::int64_t years = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    const std::int64_t y = year + years;
    const std::int64_t first = DaysFromCivil(y, static_cast<unsigned>(m0 - years * 12 + 1), 1);
    return static_cast<SerialDate>(first - kSerialEpoch + (static_cast<std::int64_t>(day) - 1));
}

SerialDate MakeTime(int hours, int minutes, int seconds) {
    const double total = static_cast<double>(hours) * 3600.0 + static_cast<double>(minutes) * 60.0 +
                         static_cast<double>(seconds);
    return total / 86400.0;
}

int YearOf(SerialDate moment) { return static_cast<int>(CivilOf(moment).year); }
int MonthOf(SerialDate moment) { return static_cast<int>(CivilOf(moment).month); }
int DayOf(SerialDate moment) { return static_cast<int>(CivilOf(moment).day); }
int HourOf(SerialDate moment) { return SplitMoment(moment).secondOfDay / 3600; }
int MinuteOf(SerialDate moment) { return SplitMoment(moment).secondOfDay / 60 % 60; }
int SecondOf(SerialDate moment) { return SplitMoment(moment).secondOfDay % 60; }

int WeekdayOf(SerialDate moment) {
    // Day 0 (30 December 1899) was a Saturday (7).
    const std::int64_t day = SplitMoment(moment).day;
    const std::int64_t r = ((day % 7) + 7) % 7;  // 0 == Saturday
    return static_cast<int>(r == 0 ? 7 : r);
}

}  // namespace timecalc
