// Instants and the arithmetic every clock in Varnelo shares. An instant is a
// whole count of seconds since 1970-01-01 00:00 GMT ("GMT seconds"); a wall
// clock's reading counted the same way from its own midnight of that day is
// "local seconds". The clocks meet as
//   host local seconds  = GMT seconds - 60 * LocalBias   (LocalBias: minutes, west positive)
//   place local seconds = GMT seconds + 60 * offset      (offset: minutes, east positive)
// A SerialDate (serialdate.h) is made from local seconds where a display
// pattern or the calendar operations need one, never the other way.
#pragma once

#include <cstdint>

#include "serialdate.h"

namespace timecalc {

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 86400;
// 1970-01-01 as a SerialDate (days from 1899-12-30).
inline constexpr std::int64_t kUnixEpochSerial = 25569;

// Division rounded towards minus infinity: FloorDiv(-1, 60) == -1.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// a mod b in [0:b) for b > 0: FloorMod(-1, 60) == 59. Any a is taken, the
// least int64 too (worked from the remainder, nothing overflows).
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    const std::int64_t remainder = a % b;
    return remainder != 0 && ((remainder < 0) != (b < 0)) ? remainder + b : remainder;
}

// The first instant in (low, high] at which `reached` holds, given that it
// does not hold at `low` and holds at `high`: a bisection, about
// log2(high - low) calls of `reached`. Between two such instants it may begin
// to hold more than once; then it is one of those beginnings. The first
// second of a new offset, of a later reading, of anything that changes once.
template <typename Reached>
constexpr std::int64_t FirstInstantWhere(std::int64_t low, std::int64_t high, Reached reached) {
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (reached(middle) ? high : low) = middle;
    }
    return high;
}

// The minute of an instant: whole minutes since 1970-01-01 00:00 GMT,
// counting down before it (MinuteNumber(-1) == -1). A new minute is a new
// number, whatever any clock shows.
constexpr std::int64_t MinuteNumber(std::int64_t gmtSeconds) { return FloorDiv(gmtSeconds, kSecondsPerMinute); }

// Gregorian leap year, proleptic.
constexpr bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1970-01-01 of a proleptic Gregorian date, month [1:12], day
// [1:31] (H. Hinnant's algorithm). DaysFromCivil(2000, 3, 1) == 11017.
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct CivilDay {
    std::int64_t year;
    unsigned month;  // [1:12]
    unsigned day;    // [1:31]
};

// The date of a day counted from 1970-01-01; the inverse of DaysFromCivil.
constexpr CivilDay CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// The SerialDate of a wall clock's local seconds: exact for whole seconds
// within a few thousand years. SerialOfSeconds(0) == 25569.0.
SerialDate SerialOfSeconds(std::int64_t localSeconds);

// A SerialDate's wall-clock reading as local seconds, rounded to the nearest
// second; nothing sensible for a moment that is no date (not finite, or past
// about 270 million years), which reads as 0.
std::int64_t SecondsOfSerial(SerialDate moment);

}  // namespace timecalc
