#include "systray.h"

#include <cmath>
#include <limits>
#include <optional>

#include "format.h"

namespace timecalc {
namespace {

// A day-of-week rule the host can supply: month [1:12], weekday [0:6],
// occurrence at least 1. Anything else would leave the searches below
// without an end (no weekday 7 exists; occurrence 0 or month 13 never lands
// back in the month), so it is read as no rule.
bool IsUsableDayOfWeekRule(const SYSTEMTIME& rule) {
    return rule.wMonth >= 1 && rule.wMonth <= 12 && rule.wDayOfWeek <= 6 && rule.wDay >= 1;
}

// The moment one transition of `zone` falls on in the year of `reference`
// (host local time): the absolute form when StandardDate.wYear is set, the
// day-of-week form otherwise.
SerialDate TransitionMoment(const TIME_ZONE_INFORMATION& zone, const SYSTEMTIME& rule,
                            SerialDate reference) {
    if (zone.StandardDate.wYear != 0) {
        return MakeDate(YearOf(reference), rule.wMonth, rule.wDay) + MakeTime(rule.wHour, rule.wMinute, 0);
    }
    return SystemRuleDate(reference, rule);
}

// Bias + extra as a 16-bit count of minutes; a sum that does not fit is a
// failed step and gives nothing.
std::optional<std::int16_t> Narrow16(std::int32_t bias, std::int32_t extra) {
    const std::int64_t sum = static_cast<std::int64_t>(bias) + extra;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(sum);
}

// The offset (minutes, GMT = local + offset) that the text conversions apply
// at `moment`: the exact changes read as in GetLocalBias, but when the two
// changes coincide (no daylight time) the offset is Bias alone.
std::int64_t ConversionOffset(const TIME_ZONE_INFORMATION& zone, SerialDate moment) {
    const SerialDate start = TransitionMoment(zone, zone.DaylightDate, moment);
    const SerialDate end = TransitionMoment(zone, zone.StandardDate, moment);
    const std::int64_t standard = static_cast<std::int64_t>(zone.Bias) + zone.StandardBias;
    const std::int64_t daylight = static_cast<std::int64_t>(zone.Bias) + zone.DaylightBias;
    if (start < end) return (start < moment && moment < end) ? daylight : standard;
    if (end < start) return (end < moment && moment < start) ? standard : daylight;
    return zone.Bias;
}

// A moment given as text: a serial number, or a date text.
std::optional<SerialDate> ReadMoment(std::string_view text) {
    if (const std::optional<double> serial = StrictNumber<double>(text)) {
        if (std::isfinite(*serial)) return *serial;
        return std::nullopt;
    }
    return MomentOfText(text);
}

std::string ShiftedText(const TIME_ZONE_INFORMATION& zone, std::string_view text, int direction) {
    if (text.empty()) return {};
    const std::optional<SerialDate> moment = ReadMoment(text);
    if (!moment) return {};
    const std::int64_t offset = ConversionOffset(zone, *moment);
    const SerialDate shift = static_cast<double>(offset) / 1440.0;  // MakeTime(0, offset, 0), unclipped
    return Format(*moment + direction * shift, kSerial);
}

// Positions `first`..`first + count - 1` (1-based) of a rule text; missing
// positions are simply absent.
std::string_view Positions(std::string_view text, std::size_t first, std::size_t count) {
    if (text.size() < first) return {};
    return text.substr(first - 1, count);
}

// A rule field read leniently and taken as an integer (nearest, halves to
// even, as the system's other 16-bit conversions round).
int RuleNumber(std::string_view field) {
    const double value = NumberOfText(field);
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<int>(rounded);
}

struct PlaceRule {
    std::string_view code;  // positions 1-2
    int month;              // positions 4-5, [1:12] in good data
    int hour;               // positions 7-8, [0:23] in good data
};

PlaceRule ReadPlaceRule(std::string_view text) {
    return {Positions(text, 1, 2), RuleNumber(Positions(text, 4, 2)), RuleNumber(Positions(text, 7, 2))};
}

SerialDate PlaceRuleDate(const PlaceRule& rule, int year) {
    return ZoneRuleDate(rule.code, rule.month, rule.hour, year);
}

// First day of the month with weekday `weekday` ([1:7], Sunday == 1).
SerialDate FirstWeekday(int year, int month, int weekday) {
    SerialDate day = MakeDate(year, month, 1);
    for (int step = 0; step < 7 && WeekdayOf(day) != weekday; ++step) day += 1;
    return day;
}

// Last day of the month with weekday `weekday` ([1:7], Sunday == 1).
SerialDate LastWeekday(int year, int month, int weekday) {
    SerialDate day = MakeDate(year, month + 1, 0);
    for (int step = 0; step < 7 && WeekdayOf(day) != weekday; ++step) day -= 1;
    return day;
}

constexpr int kSunday = 1;
constexpr int kWednesday = 4;
constexpr int kFriday = 6;

}  // namespace

SerialDate SystemRuleDate(SerialDate reference, const SYSTEMTIME& rule) {
    if (rule.wMonth == 0) return reference;
    if (!IsUsableDayOfWeekRule(rule)) return reference;
    const int month = rule.wMonth;
    SerialDate day = MakeDate(YearOf(reference), month, 1);
    // First such weekday of the month: at most six steps for a weekday in [0:6].
    for (int step = 0; step < 7 && WeekdayOf(day) != rule.wDayOfWeek + 1; ++step) day += 1;
    // Occurrences past the fifth land where the fifth does, so count at most 5.
    const int occurrence = rule.wDay > 5 ? 5 : rule.wDay;
    day += 7 * (occurrence - 1);
    // A fifth occurrence past the month's end steps back to the last one;
    // one step suffices since the month has at least four of each weekday.
    for (int step = 0; step < 5 && MonthOf(day) != month; ++step) day -= 7;
    return day + MakeTime(rule.wHour, 0, 0);
}

std::int16_t GetLocalBias(const TIME_ZONE_INFORMATION& zone, SerialDate hostNow) {
    const SerialDate start = TransitionMoment(zone, zone.DaylightDate, hostNow);
    const SerialDate end = TransitionMoment(zone, zone.StandardDate, hostNow);
    bool daylight = false;
    if (end >= start) {
        daylight = hostNow > start && hostNow < end;  // northern, or no daylight time (start == end)
    } else {
        daylight = !(hostNow > end && hostNow < start);  // southern: daylight time spans the new year
    }
    return Narrow16(zone.Bias, daylight ? zone.DaylightBias : zone.StandardBias).value_or(0);
}

std::int32_t GetBaseBias(const TIME_ZONE_INFORMATION& zone) { return zone.Bias; }

std::string LocalToGmtText(const TIME_ZONE_INFORMATION& zone, std::string_view moment) {
    return ShiftedText(zone, moment, +1);
}

std::string GmtToLocalText(const TIME_ZONE_INFORMATION& zone, std::string_view moment) {
    return ShiftedText(zone, moment, -1);
}

SerialDate ZoneRuleDate(std::string_view code, int month, int hour, int year) {
    SerialDate day = 0;  // no code matched: day 0
    if (code == "FF") {
        day = FirstWeekday(year, month, kFriday);
    } else if (code == "LW") {
        day = LastWeekday(year, month, kWednesday);
    } else if (code == "SS") {
        day = FirstWeekday(year, month, kSunday) + 7;
    } else if (code == "TS") {
        day = FirstWeekday(year, month, kSunday) + 14;
    } else if (code == "FS") {
        day = FirstWeekday(year, month, kSunday);
    } else if (code == "LS") {
        day = LastWeekday(year, month, kSunday);
    }
    return day + MakeTime(hour, 0, 0);
}

bool IsZoneDaylight(SerialDate moment, std::string_view startRule, std::string_view endRule) {
    if (startRule == endRule) return false;
    const PlaceRule startOf = ReadPlaceRule(startRule);
    const PlaceRule endOf = ReadPlaceRule(endRule);
    const int year = YearOf(moment);
    SerialDate start = PlaceRuleDate(startOf, year);
    SerialDate end = PlaceRuleDate(endOf, year);
    if (start > end) {
        if (MonthOf(moment) < MonthOf(start)) {
            start = PlaceRuleDate(startOf, year - 1);  // the period began last year
        } else {
            end = PlaceRuleDate(endOf, year + 1);  // the period ends next year
        }
    }
    return moment >= start && moment < end;
}

}  // namespace timecalc
