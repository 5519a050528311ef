// A place's present offset from GMT: the standard offset of its record, raised
// by an hour while its daylight rules say daylight time. Clocks:
//   GMT                = host local time + LocalBias     (minutes, west positive)
//   place standard now = GMT + standard offset           (minutes, east positive)
// The place's rule hours are read on its own standard clock.
#pragma once

#include <cstdint>
#include <optional>

#include "locations/zonetable.h"
#include "timecalc/serialdate.h"

namespace mainwindow {

inline constexpr int kDaylightSaving = 60;  // minutes added in daylight time

// The standard offset of a row, minutes east of GMT: its offset text converted
// strictly to a 16-bit integer (halves to even). Nothing when the text is not
// a number in range.
std::optional<std::int16_t> StandardOffsetOf(const locations::ZoneTable& table, int row);

struct PlaceOffset {
    std::int16_t zoneBias = 0;  // minutes east of GMT, daylight time included
    bool daylight = false;      // the place's clock is on daylight time
};

// The present offset of a row at the host's local moment hostNow, with the
// host's localBias (minutes, GMT = host time + localBias). The daylight rules
// are asked about the place's standard-clock time, hostNow + localBias +
// standard offset. A row whose offset is not a number counts as standard
// offset 0. Example: a row at -360 with rules "LS 03 02" / "LS 10 02" at
// 1 July 1999 12:00 GMT gives { -300, true }.
PlaceOffset PlaceOffsetAt(const locations::ZoneTable& table, int row, timecalc::SerialDate hostNow,
                          int localBias);

}  // namespace mainwindow
