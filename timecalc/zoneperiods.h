// A zone's history as periods of constant offset, built from its parsed zone
// file (tzfile.h), each with the zone's standard offset and daylight state as
// people there know them. Instants are GMT seconds (instant.h); offsets in a
// ZoneState are whole minutes east of GMT (seconds of the file divided by 60,
// towards zero: local mean times keep their whole minutes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tzfile.h"

namespace timecalc {

// A zone at one instant, minutes east of GMT (within a day of it; instant.h
// says how the clocks meet).
// Standard time "as people there know it": the tz database's daylight flag
// is not taken alone, since it marks Dublin's winter and Casablanca's Ramadan
// month as daylight time (a negative saving), and a zone can change its
// standard offset and start its summer time at the same moment, its clocks
// unchanged. Over the period of constant offset and flag that holds the
// instant, and its two neighbours:
// - the period lasts 400 days or more (or has no end), or no neighbour
//   differs from it both in the daylight flag and in offset: standard time,
//   and the standard offset is the present offset (Windhoek since 2017, on
//   its old winter "daylight" flag's other side, is on standard time);
// - otherwise, with such a neighbour, the season's other side: the standard
//   offset is the lower of the two offsets, unless the database flags that
//   lower offset as daylight time and the zone stays at it less than 60
//   days, when it is the higher one (a month's break, not a season);
// - when both neighbours are such, the earlier one counts, except that
//   a neighbour on the wrong side of the flags (below a period flagged
//   standard, above one flagged daylight) gives way to one on the right
//   side, and of two on the right side at different offsets the later
//   counts if the zone's nearest other season at the period's offset and
//   flag (within 16 periods) has the later one's offset on both sides;
// - daylight time is an offset above the standard offset; its amount is
//   whatever the database says (30 minutes at Lord Howe, 2 hours at Troll).
// So Dublin is +00:00 standard in winter and +01:00 daylight in summer, and
// Casablanca is on standard time all year, standard offset +01:00, its
// present offset +00:00 in the Ramadan month (flagged daylight, 35 days).
// Worked examples of the finer points:
// - Scoresbysund, 2024: -01:00 standard until 31 March, then -01:00 flagged
//   daylight until 27 October, then -02:00 standard. The summer's earlier
//   neighbour has the other flag but the same offset, so the later one
//   counts: standard -02:00, the summer -01:00 daylight time.
// - Gaza, 2040: +03:00 daylight from 24 March, +02:00 flagged standard for
//   Ramadan from 1 September, +03:00 daylight again from 20 October, +02:00
//   from 27 October. The Ramadan stay at +02:00 is short but flagged
//   standard, so +02:00 stays the standard offset: the break is standard
//   time, the week after it daylight time.
// - Nome, 1983: -10:00 Bering summer time until 30 October, then -09:00
//   flagged standard until -08:00 summer time on 29 April 1984. The winter's
//   earlier neighbour, flagged daylight, lies below it, the wrong side: a
//   change of standard offset as the season turned. The later one counts:
//   the winter is -09:00 standard time.
// - Cordoba, 1991: -04:00 standard until 20 October, then -02:00 daylight
//   until 1 March 1992, then -03:00 standard. Both neighbours lie below the
//   summer; the summers after it, at -02:00 too, lie between -03:00 on both
//   sides, so the later one counts: standard -03:00. (Tehran, 1977, the
//   other way round: +04:30 summer time between +03:30 and, once it ended,
//   +04:00 standard; its later summers at +04:30 lie over +03:30, the
//   earlier neighbour's offset.)
struct ZoneState {
    std::int16_t offset = 0;          // in force at the instant
    std::int16_t standardOffset = 0;  // standard time, as above
    bool daylight = false;            // offset > standardOffset
    bool operator==(const ZoneState&) const = default;
};

// One stretch of constant offset and daylight flag.
struct ZonePeriod {
    std::int64_t from;  // first second, seconds since 1970-01-01 00:00 GMT
    ZoneState state;
};

// The years a closing rule is worked out for: the program asks about no
// others. Before them the file's listed changes hold; after
// them the last offset.
inline constexpr int kFirstRuleYear = 1900;
inline constexpr int kLastRuleYear = 2199;
// The most changes a closing rule adds: two a year.
inline constexpr std::size_t kMaxRuleChanges = 2 * (kLastRuleYear - kFirstRuleYear + 1);

// The file's listed changes, then its closing rule's, ascending; only changes
// of offset or daylight flag are kept. The rule's changes are those after the
// last listed change in the years [max(kFirstRuleYear, y - 1):kLastRuleYear],
// y the year of the last listed change: a file whose last change lies 8
// million years back still gets only the rule's 300 years, and one whose last
// change lies past 2199 none. A rule without daylight time takes over one
// second after the last listed change (none if that is the last second).
// At most file.table.size() + kMaxRuleChanges changes, whatever the file.
std::vector<tzfile::Change> AllChanges(const tzfile::ZoneFile& file);

// The periods of a zone with their states, by the rule above: ascending, the
// first from the smallest instant (std::numeric_limits<std::int64_t>::min()),
// one more than AllChanges gives. Any instants, the smallest and the largest
// included, are taken without overflow: a period's length saturates at the
// largest instant.
std::vector<ZonePeriod> ZonePeriods(const tzfile::ZoneFile& file);

// The state of the last period that began at or before `gmtSeconds`, by
// binary search; `periods` as ZonePeriods gives them (not empty).
ZoneState StateAt(const std::vector<ZonePeriod>& periods, std::int64_t gmtSeconds);

}  // namespace timecalc
