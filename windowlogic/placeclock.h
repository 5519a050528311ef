// The selected place's clock at one reading of the host's clock: what the
// banner and the strip show, worked out from the instant alone, the place's
// offset being its zoneBias (timecalc/instant.h says how the clocks meet).
// The instant stays an integer from the reading to the tz lookup; the
// place's SerialDate (ZoneNow) is made from it for the display patterns.
#pragma once

#include <cstdint>
#include <string>

#include "locations/zonetable.h"
#include "placeoffset.h"
#include "timecalc/hostreading.h"
#include "timecalc/serialdate.h"
#include "words.h"

namespace windowlogic {

struct PlaceClock {
    int row = -1;                 // ZoneTable row; -1: no place selected
    std::int64_t gmtSeconds = 0;  // the instant it was worked out for
    PlaceOffset offset;           // at that instant
    // The strip's standard offset as a number text: the record's own text
    // (its sign shows as written: "-0" reads -00:00) unless the tz database
    // said the standard offset.
    std::string standardText;

    // The place's present moment on its own clock (ZoneNow).
    // At 2026-12-12 18:15:00 GMT, zoneBias 540: 2026-12-13 03:15:00.
    timecalc::SerialDate ZoneNow() const;
    // The caption of DSTlabel.
    std::string DaylightCaption(const Words& words) const;
    // The text of TimeLabel in a clock pattern ("dddd:  hh:mm am/pm").
    std::string TimeText(const std::string& clockFormat) const;
};

// The place clock of a row at a reading's instant; `database` may be nullptr
// (the record's rules alone). No row (-1) gives row -1 and offset 0.
PlaceClock PlaceClockAt(const locations::ZoneTable& table, int row, const timecalc::HostReading& reading,
                        toolkit::ZoneDatabase* database);
// The same with the row's offset at that instant already known.
PlaceClock PlaceClockOf(const locations::ZoneTable& table, int row, std::int64_t gmtSeconds, const PlaceOffset& offset);

}  // namespace windowlogic
