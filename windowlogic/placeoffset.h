// A place's offset from GMT at an instant, minutes east of GMT
// (timecalc/instant.h says how the clocks meet).
// When the host's tz database has the zone the place's record names (its
// field 6), the offset, the standard offset and the daylight state are the
// database's at the instant (timecalc/zoneperiods.h says how standard time
// is told). Otherwise (no zone named, a zone the host does not have, no
// database) they come from the record: the standard offset of field 5,
// raised by an hour while its daylight rules say daylight time, the rule
// hours read on the place's own standard clock:
//   place standard now = GMT + standard offset
#pragma once

#include <cstdint>
#include <optional>

#include "locations/zonetable.h"

namespace toolkit {
class ZoneDatabase;
}

namespace windowlogic {

inline constexpr int kDaylightSaving = 60;  // minutes added in daylight time by the record's rules

// The standard offset of a row, minutes east of GMT: its offset text converted
// strictly to a 16-bit integer (halves to even). Nothing when the text is not
// a number in range.
std::optional<std::int16_t> StandardOffsetOf(const locations::ZoneTable& table, int row);

struct PlaceOffset {
    std::int16_t zoneBias = 0;        // minutes east of GMT, daylight time included
    std::int16_t standardOffset = 0;  // minutes east of GMT, standard time
    bool daylight = false;            // the place's clock is on daylight time
    bool fromDatabase = false;        // the tz database answered; otherwise the record's rules
    bool operator==(const PlaceOffset&) const = default;
};

// The offset of a row at the instant gmtSeconds (seconds since 1970-01-01
// 00:00 GMT); `database` may be nullptr. By the record, a row whose offset is
// not a number counts as standard offset 0. Examples: a row at -360 with
// rules "LS 03 02" / "LS 10 02" and no zone at 1 July 1999 12:00 GMT gives
// { -300, -360, true }; a row naming "Australia/Lord_Howe" at 1 January 2027
// gives { 660, 630, true }.
PlaceOffset PlaceOffsetAt(const locations::ZoneTable& table, int row, std::int64_t gmtSeconds,
                          toolkit::ZoneDatabase* database);

}  // namespace windowlogic
