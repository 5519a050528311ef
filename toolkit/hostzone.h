// The host's own time-zone record, built from the C library's local times
// (the reader that gives the host's clock), for callers that want the zone
// as a record: with GetLocalBias (timecalc/systray.h) it is the host-bias
// interface over a zone record, kept and tested as such.
// The window does not use it: it takes LocalBias from each reading of the
// clock (toolkit/clock.h), the offset of that very instant. A record holds
// one year's two rule dates on the local clock, so it cannot say which half
// of a repeated hour a local time is in, nor follow a zone that changes more
// than twice a year; the instant's own offset has neither limit.
#pragma once

#include "timecalc/systray.h"

namespace toolkit {

// The host zone as a TIME_ZONE_INFORMATION for the year of the host's local
// moment hostNow (the present one: a clock reading's HostNow()),
// in the absolute form: the actual changes of that year, StandardDate.wYear
// set to the year, times on the clock in force before each change.
// - A zone without changes that year has wMonth 0 in both dates and Bias
//   the offset in force all year.
// - Daylight time is always the larger of two offsets (DaylightBias < 0), so
//   a zone whose database "standard" time is the summer one (Europe/Dublin)
//   reads as Bias 0, DaylightBias -60, daylight from March to October.
// - A year of more than two changes (Casablanca's Ramadan month) gets the
//   stretch of the year around hostNow and the offsets either side of it.
// - A zone the C library cannot read (an unknown name, a damaged file) is
//   GMT for the C library, and the record is zeroed, which reads as GMT too.
timecalc::TIME_ZONE_INFORMATION GetTimeZoneInformation(timecalc::SerialDate hostNow);

}  // namespace toolkit
