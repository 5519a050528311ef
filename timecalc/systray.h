// The Systray time-zone routines: the host's GMT bias worked out from a zone
// record (GMT = host local time + bias, in minutes), and the daylight rules
// of the listed places (place daylight time adds 60 minutes to its offset).
// Pure arithmetic on values passed in: the present moment too, as the host's
// local time of one reading of its clock (hostreading.h).
// The host-bias routines work from a zone record (toolkit/hostzone.h builds
// the host's). The window does not use them for its own clock: it takes
// LocalBias from each reading of the clock, the offset of that very instant,
// which a record of two yearly rule dates on the local clock cannot give in
// the hour that repeats, nor for a zone that changes more than twice a year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "serialdate.h"

namespace timecalc {

// A calendar moment or, in a zone record, a yearly transition rule.
struct SYSTEMTIME {
    std::uint16_t wYear;          // absolute form: the year; day-of-week form: 0
    std::uint16_t wMonth;         // [1:12]; 0 in a zone record: no daylight time
    std::uint16_t wDayOfWeek;     // [0:6], Sunday == 0 ... Saturday == 6
    std::uint16_t wDay;           // absolute form: day [1:31];
                                  // day-of-week form: occurrence [1:5] (5 == last)
    std::uint16_t wHour;          // [0:23], on the clock in force before the change
    std::uint16_t wMinute;        // [0:59]; not read in the day-of-week form
    std::uint16_t wSecond;        // [0:59]; not read
    std::uint16_t wMilliseconds;  // [0:999]; not read
};

// The host's zone record. Value-initialise it ({}) so that a record nobody
// could fill reads as GMT with no daylight time.
struct TIME_ZONE_INFORMATION {
    std::int32_t Bias;            // minutes, GMT = local standard time + Bias (360 six hours west)
    char16_t StandardName[32];    // carried, not read
    SYSTEMTIME StandardDate;      // when daylight time ends; wYear != 0 picks the absolute form
    std::int32_t StandardBias;    // minutes added to Bias outside daylight time (normally 0)
    char16_t DaylightName[32];    // carried, not read
    SYSTEMTIME DaylightDate;      // when daylight time begins
    std::int32_t DaylightBias;    // minutes added to Bias in daylight time (normally -60)
};

// The moment of a day-of-week rule in the year of `reference`: occurrence
// wDay of weekday wDayOfWeek in month wMonth, at wHour:00. Occurrence 5 in a
// month with four such weekdays is the fourth. wMonth == 0 gives `reference`.
// Example: the rule {wMonth 3, wDayOfWeek 0, wDay 5, wHour 2} in 1999 gives
// 28 March 1999 02:00. A rule no host supplies (wMonth above 12,
// wDayOfWeek above 6, wDay 0) is read as no rule and also gives `reference`;
// wDay above 5 means the last occurrence, as 5 does.
SerialDate SystemRuleDate(SerialDate reference, const SYSTEMTIME& rule);

// Minutes to add to the host's local clock to get GMT at the host's local
// moment hostNow (the present one: a reading's HostNow()), daylight time
// included: Bias + DaylightBias in daylight time, else Bias + StandardBias.
// At the exact start and end moments a northern zone (end after start) reads
// standard time and a southern zone (end before start) daylight time. A sum
// outside [-32768:32767] cannot be stored and gives 0.
// Example: the 1998 US central rule (Bias 360, DaylightBias -60) gives 300
// on 1 July and 360 on 1 December.
std::int16_t GetLocalBias(const TIME_ZONE_INFORMATION& zone, SerialDate hostNow);

// Bias alone, daylight time not considered.
std::int32_t GetBaseBias(const TIME_ZONE_INFORMATION& zone);

// A local moment given as text (a serial number such as "36342.5", or a date
// text that MomentOfText reads) moved to GMT, and a GMT moment moved to local
// time, with the zone's offset at that moment's place in its own year. The
// result is the serial value as text ("#######.#######"); an empty text or
// one that reads as no moment gives the empty text.
// Example: with the 1998 US central rule, LocalToGmtText("36342.5") is
// "36342.7083333" (1 July 1999 12:00 local is 17:00 GMT).
std::string LocalToGmtText(const TIME_ZONE_INFORMATION& zone, std::string_view moment);
std::string GmtToLocalText(const TIME_ZONE_INFORMATION& zone, std::string_view moment);

// The moment a place's rule code names in month `month` of `year`, at
// `hour`:00. Codes, compared case-sensitively: "FF" first Friday, "LW" last
// Wednesday, "SS" second Sunday, "TS" third Sunday, "FS" first Sunday, "LS"
// last Sunday. Any other code finds no day and gives day 0 (30 December 1899)
// plus the hour. A month outside [1:12] rolls into the neighbouring year as
// MakeDate does (13 is January of year + 1, 0 December of year - 1), and a
// negative hour moves back before that day's midnight; the searches look at
// no more than seven days, whatever they are given.
// Example: ZoneRuleDate("LS", 3, 2, 1999) is 28 March 1999 02:00.
SerialDate ZoneRuleDate(std::string_view code, int month, int hour, int year);

// True when a place whose daylight time runs from `startRule` to `endRule`
// (TransitionRule texts, "CC?MM?HH": code in positions 1-2, month in 4-5,
// hour in 7-8, numbers read leniently) is in daylight time at `moment`.
// Start inclusive, end exclusive; a start later in the year than the end
// means the period spans the new year. Identical texts mean no daylight time
// and are not read.
// Example: IsZoneDaylight(15 January 1999, "FS 10 02", "FS 03 03") is true.
bool IsZoneDaylight(SerialDate moment, std::string_view startRule, std::string_view endRule);

}  // namespace timecalc
