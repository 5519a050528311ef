// The host's own time-zone record, read from the tz database the way the C
// library finds the zone: the TZ variable (a zone name, ":name", an absolute
// path or a POSIX rule text such as "EST5EDT,M3.2.0,M11.1.0"), else the
// system's setting in /etc/localtime.
#pragma once

#include <cstdint>

#include "timecalc/systray.h"

namespace toolkit {

// The host zone as a TIME_ZONE_INFORMATION for the year of timecalc::Now().
// - A zone whose changes that year follow a yearly rule the day-of-week form
//   can say (month, occurrence [1:5], weekday, whole hour [0:23] on the clock
//   in force before the change) gets that form, with StandardDate.wYear 0.
// - Any other zone (changes at hours such as 24, -1 or 50, on a day of the
//   year, or on listed dates only) gets the absolute form: the actual changes
//   of that year, StandardDate.wYear set to the year.
// - A zone without changes that year has wMonth 0 in both dates and Bias
//   the offset in force.
// Daylight time is always the larger of two offsets (DaylightBias < 0), so a
// zone whose database "standard" time is the summer one (Europe/Dublin) reads
// as Bias 0, DaylightBias -60, daylight from March to October.
// A zone that cannot be read (an unknown name, a damaged file) leaves the
// record zeroed; the C library takes such a zone as GMT too.
timecalc::TIME_ZONE_INFORMATION GetTimeZoneInformation();

// The host's bias now: timecalc::GetLocalBias(GetTimeZoneInformation()).
// Minutes, GMT = host local time + bias; 300 in New York in winter.
std::int16_t GetLocalBias();

}  // namespace toolkit
