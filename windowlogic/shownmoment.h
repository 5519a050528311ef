// Another moment than now: the steps that move the shown moment and the texts
// that say where it stands. Instants are GMT seconds (timecalc/instant.h);
// a place's offset at an instant comes from a timecalc::OffsetAt, minutes
// east of GMT. Keys on the map: Right / Left step to the next / previous
// whole hour of the selected place's clock, PageDown / PageUp add / take
// 24 hours of GMT whatever the clocks do, Home and Escape come back to now.
//
// The texts take the hours and minutes in a display pattern the caller
// chooses: the window passes "hh:mm am/pm" or "hh:mm" for the 12- and 24-hour
// formats and the desktop's short time for the system format. Weekday names
// are the C library's LC_TIME ones, as timecalc::Format's "dddd" gives them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "timecalc/civillookup.h"
#include "words.h"

namespace windowlogic {

// The first instant strictly after `instant` at which the place's clock shows
// a whole hour (minute 0, second 0). An hour the clock skips is passed over;
// an hour it shows twice is two instants. New York, 2027:
//   14 March, from 01:30 EST          -> 03:00 EDT (02:00 does not exist)
//   7 November, from 00:30 EDT        -> 01:00 EDT -> 01:00 EST -> 02:00 EST
// It is the place's clock that shows the whole hour: in Kolkata (+05:30)
// from 14:37 the next is 15:00 there, 09:30 GMT. Lord Howe's half-hour
// change of 3 October 2027 (02:00 LHST -> 02:30 LHDT): from 01:30 LHST the
// next is 03:00 LHDT. Holds while the place changes its offset at most once
// within an hour; takes a dozen or so calls of `place` near a change.
std::int64_t NextWholeHour(std::int64_t instant, const timecalc::OffsetAt& place);

// The last instant strictly before `instant` at which the place's clock shows
// a whole hour; the mirror of NextWholeHour. New York, 14 March 2027: from
// 03:00 EDT -> 01:00 EST; 7 November 2027, from 02:00 EST -> 01:00 EST ->
// 01:00 EDT -> 00:00 EDT.
std::int64_t PreviousWholeHour(std::int64_t instant, const timecalc::OffsetAt& place);

// The line shown while the shown moment is not now: how far it is from now,
// then the host's weekday and time at it, joined by " · " (U+00B7, UTF-8):
//   "in 3 h 23 min · here Monday 06:00 pm"    "1 d 2 h ago · here Saturday 16:00"
// The distance is shown - now rounded to the nearest minute, halves away from
// zero, and written as
//   under an hour:  "45 min" ("0 min" under half a minute)
//   under a day:    "2 h", "3 h 23 min"
//   a day or more:  "1 d", "1 d 2 h" (the minutes dropped, not rounded)
// with "in " before it for a later moment and " ago" after it for an earlier
// one; equal moments read "now". `hostOffsetAtShownMinutes` is the host's
// offset at `shown`, minutes east of GMT (-LocalBias then).
std::string ShownMomentLine(std::int64_t now, std::int64_t shown, int hostOffsetAtShownMinutes,
                            std::string_view hourMinutePattern, const Words& words);

// The separator of the parts of the line above and of a marker's tooltip
// (markertooltip.h): " · ", U+00B7 MIDDLE DOT in UTF-8.
inline constexpr std::string_view kPartSeparator = " \xC2\xB7 ";

// A clock's weekday and time at an instant, the clock `offsetMinutes` east of
// GMT, the time in `hourMinutePattern`: "Monday 03:31 pm".
std::string WeekdayAndTime(std::int64_t instant, int offsetMinutes, std::string_view hourMinutePattern);

}  // namespace windowlogic
