// A place's offset from GMT at an instant, minutes east of GMT
// (timecalc/instant.h says how the clocks meet).
// When the host's tz database has the place's zone, the offset, the standard
// offset and the daylight state are the database's at the instant
// (timecalc/zoneperiods.h says how standard time is told). Otherwise (no zone
// named, a zone the host does not have, no database) they come from the
// place's rule fallback: its standard offset, raised by an hour while its
// daylight rules say daylight time, the rule hours read on the place's own
// standard clock:
//   place standard now = GMT + standard offset
#pragma once

#include <cstdint>
#include <optional>

#include "place.h"

namespace toolkit {
class ZoneDatabase;
}

namespace windowlogic {

inline constexpr int kDaylightSaving = 60;  // minutes added in daylight time by the record's rules

// The standard offset of a rule fallback, minutes east of GMT: its offset
// text converted strictly to a 16-bit integer (halves to even). Nothing when
// the text is not a number in range.
std::optional<std::int16_t> StandardOffsetOf(const RuleFallback& rules);

struct PlaceOffset {
    std::int16_t zoneBias = 0;        // minutes east of GMT, daylight time included
    std::int16_t standardOffset = 0;  // minutes east of GMT, standard time
    bool daylight = false;            // the place's clock is on daylight time
    bool fromDatabase = false;        // the tz database answered; otherwise the rule fallback
    bool operator==(const PlaceOffset&) const = default;
};

// The offset of a place at the instant gmtSeconds (seconds since 1970-01-01
// 00:00 GMT); `database` nullptr: the rule fallback alone. By the rules, an
// offset that is not a number counts as standard offset 0. Examples: rules
// -360, "LS 03 02" / "LS 10 02" and no zone at 1 July 1999 12:00 GMT give
// { -300, -360, true }; the zone "Australia/Lord_Howe" at 1 January 2027
// gives { 660, 630, true }.
PlaceOffset PlaceOffsetAt(const Place& place, std::int64_t gmtSeconds, toolkit::ZoneDatabase* database);

}  // namespace windowlogic
