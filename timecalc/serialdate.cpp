#include "serialdate.h"

#include "instant.h"

#include <cmath>
#include <cstdint>

namespace timecalc {
namespace {

using Civil = CivilDay;

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kSerialEpoch = -kUnixEpochSerial;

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

SerialDate SerialOfSeconds(std::int64_t localSeconds) {
    const std::int64_t days = FloorDiv(localSeconds, kSecondsPerDay);
    const std::int64_t secondOfDay = localSeconds - days * kSecondsPerDay;
    // Negative serial dates carry the time of day as a magnitude; instants
    // before 1899 never reach a display, so the plain sum is enough.
    return static_cast<double>(days + kUnixEpochSerial) + static_cast<double>(secondOfDay) / kSecondsPerDay;
}

std::int64_t SecondsOfSerial(SerialDate moment) {
    const double seconds = std::round((moment - static_cast<double>(kUnixEpochSerial)) * kSecondsPerDay);
    if (!(std::fabs(seconds) < 1e15)) return 0;  // not a date at all
    return static_cast<std::int64_t>(seconds);
}

}  // namespace timecalc
