/*
 * Builds the copied-times text. For each place it shifts the GMT moment by the place's offset,
 * turns the local seconds into a civil day and a serial date, and fills the line pattern with
 * seven parts. A single place out of range empties the whole text rather than leaving some lines.
 */
#include "copiedtimes.h"

#include <cstdlib>
#include <ctime>

#include "fill.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace windowlogic {

namespace {

using timecalc::kSecondsPerDay;
using timecalc::kSecondsPerMinute;

// The clocks' readings that have a date: 1 January 100 to 31 December 9999,
// as local seconds.
constexpr std::int64_t kFirstLocal = timecalc::DaysFromCivil(100, 1, 1) * kSecondsPerDay;
// Exclusive end: the first second of the year 10000.
constexpr std::int64_t kEndLocal = timecalc::DaysFromCivil(10000, 1, 1) * kSecondsPerDay;
constexpr int kMinutesPerDay = 24 * 60;

// "+09:00", "-03:30", "+00:00".
std::string SignedOffset(int minutes) {
    const int magnitude = std::abs(minutes);
    // Builds "+HH:MM:" and drops the last colon: -210 minutes gives "-", then "03:", then "30:",
    // so "-03:30". Offsets below a day keep the hours at two digits.
    std::string text(1, minutes < 0 ? '-' : '+');
    for (const int value : {magnitude / 60, magnitude % 60}) {
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
        text += ':';
    }
    text.pop_back();
    return text;
}

// The C library's month name of a date, as a date with its day writes it.
std::string MonthName(const timecalc::CivilDay& day) {
    // Only the year, month and day are set and the rest is zeroed; a name that does not fit the
    // buffer gives an empty text.
    std::tm fields{};
    fields.tm_year = static_cast<int>(day.year) - 1900;
    fields.tm_mon = static_cast<int>(day.month) - 1;
    fields.tm_mday = static_cast<int>(day.day);
    char buffer[128];
    const std::size_t size = std::strftime(buffer, sizeof buffer, "%B", &fields);
    return std::string(buffer, size);
}

}  // namespace

std::string CopiedTimes(std::int64_t moment, const std::vector<CopiedPlace>& places,
                        std::string_view hourMinutePattern, std::string_view linePattern) {
    // Far enough inside the range that adding an offset cannot overflow.
    if (moment < kFirstLocal - kSecondsPerDay || moment > kEndLocal + kSecondsPerDay) return {};
    std::string text;
    for (const CopiedPlace& place : places) {
        // Offsets must lie strictly inside a day: Tokyo's 540 passes and gives local = moment +
        // 32400.
        if (place.offsetMinutes <= -kMinutesPerDay || place.offsetMinutes >= kMinutesPerDay) return {};
        const std::int64_t local = moment + kSecondsPerMinute * place.offsetMinutes;
        // Tested per place, so a later place out of range discards the lines already built.
        if (local < kFirstLocal || local >= kEndLocal) return {};
        // FloorDiv puts seconds before 1970 on the earlier day.
        const timecalc::CivilDay day = timecalc::CivilFromDays(timecalc::FloorDiv(local, kSecondsPerDay));
        const timecalc::SerialDate serial = timecalc::SerialOfSeconds(local);
        text += Fill(linePattern, {
                                        place.listText,
                                        timecalc::Format(serial, "dddd"),
                                        std::to_string(day.day),
                                        MonthName(day),
                                        std::to_string(day.year),
                                        timecalc::Format(serial, hourMinutePattern),
                                        SignedOffset(place.offsetMinutes),
                                    });
        text += '\n';
    }
    return text;
}

}  // namespace windowlogic
