// Working hours, off hours and night on a place's clock, and the search for
// an hour that lies within working hours for several places at once.
//   working hours  09:00 up to, not including, 17:00 on a working day
//   night          22:00 up to, not including, 07:00, any day
//   off hours      every other time
// A working day is one outside the weekend of the place's country
// (toolkit/workweek.h). Public holidays are not known.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "band.h"
#include "timecalc/civillookup.h"
#include "toolkit/workweek.h"

namespace windowlogic {

// The band of a reading of a place's clock (local seconds, timecalc/instant.h).
// Monday 2027-01-04 16:59 is WorkingHours, 17:00 OffHours, 22:00 Night;
// Saturday 10:00 with a Saturday-and-Sunday weekend is OffHours.
Band BandOf(std::int64_t localSeconds, toolkit::Weekend weekend);

// One place of the search: its offsets and its weekend.
struct WorkingPlace {
    timecalc::OffsetAt offsets;
    toolkit::Weekend weekend = toolkit::kSaturdaySunday;
};

// True when the whole hour from `instant` on lies within the place's working
// hours: a place whose hours fall on the half or quarter hour must be at work
// for all of it (Kathmandu, +05:45, from 09:00 to 16:15 of its clock).
bool WorkingHourFrom(std::int64_t instant, const WorkingPlace& place);

// The search window of Next and Previous Shared Working Hour.
inline constexpr int kSharedHourSearchDays = 14;

// The result of a search: the hour found, or, when none lies within the
// window, the index of the place that shares the fewest working hours with
// the others (the smallest sum, over the others, of the hours it shares with
// each; on a tie the earlier place).
struct SharedHour {
    std::optional<std::int64_t> instant;
    int fewest = -1;
};

// The first whole hour, after `from` forwards or before it backwards and
// within kSharedHourSearchDays of it, of any of the `clocks` (the selected
// place's and each pinned place's: a meeting starts on somebody's whole
// hour), at which every place is at work for the whole hour. With Kathmandu
// and London pinned and London selected, from Monday 1 March 2027 17:30 GMT
// the steps forwards find Tuesday 09:00 GMT, then 09:15 (Kathmandu's 15:00),
// then 10:00. `places` and `clocks` are not empty.
SharedHour FindSharedHour(std::int64_t from, bool forwards, const std::vector<timecalc::OffsetAt>& clocks,
                          const std::vector<WorkingPlace>& places);

}  // namespace windowlogic
