// From a wall-clock reading on a place's clock to the instant(s) it stands
// for. A place's offset changes now and then, so a reading names one instant,
// none (the clocks skip it when they go forward) or two (the clocks show it
// twice when they go back). With New York's changes of 2027:
//   2027-03-10 07:00  unique    12:00 GMT (EST, -300)
//   2027-03-14 02:30  skipped   07:00 GMT, the change itself: the clock goes
//                               from 01:59:59 EST straight to 03:00:00 EDT
//   2027-11-07 01:30  repeated  05:30 GMT (EDT, -240) and 06:30 GMT (EST)
// Lord Howe moves by half an hour: on 2027-10-03 02:00-02:29 is skipped, on
// 2027-04-04 01:30-01:59 is repeated.
#pragma once

#include <cstdint>
#include <functional>

namespace timecalc {

// A place's offset at an instant (GMT seconds), minutes east of GMT.
using OffsetAt = std::function<int(std::int64_t gmtSeconds)>;

// The place clock's reading at an instant, local seconds: gmtSeconds plus 60
// times the offset there. At New York, 1783944000 (2026-07-13 12:00 GMT,
// EDT -240) reads 1783929600 (08:00).
std::int64_t LocalSecondsOf(std::int64_t gmtSeconds, const OffsetAt& offsetAt);

enum class CivilKind {
    Unique,    // the clock shows the reading once
    Skipped,   // the clock never shows it: it jumps over it
    Repeated,  // the clock shows it twice
};

struct CivilInstant {
    CivilKind kind = CivilKind::Unique;
    // Unique: the instant. Skipped: the change of offset, the first instant at
    // which the clock shows a later time. Repeated: the first of the two.
    std::int64_t first = 0;
    // Repeated: the second of the two; otherwise equal to first.
    std::int64_t second = 0;
    friend bool operator==(const CivilInstant&, const CivilInstant&) = default;
};

// The instant(s) at which the place's clock reads `localSeconds` (seconds
// since 1970-01-01 00:00 of that clock, see instant.h). Worked out from the
// offsets a day either side of the reading, so it holds as long as the place
// changes its offset at most once within about two days around it. Takes a
// few calls of offsetAt, about twenty more for a skipped reading.
CivilInstant InstantOfLocal(std::int64_t localSeconds, const OffsetAt& offsetAt);

}  // namespace timecalc
