// A place's clock at one instant: what the banner and the strip show, worked
// out from the instant and the place's offset then (timecalc/instant.h says
// how the clocks meet). The instant stays an integer from the reading to the
// tz lookup; the place's SerialDate (ZoneNow) is made from it for the display
// patterns.
#pragma once

#include <cstdint>
#include <string>

#include "place.h"
#include "placeoffset.h"
#include "timecalc/serialdate.h"
#include "words.h"

namespace windowlogic {

struct PlaceClock {
    std::int64_t gmtSeconds = 0;  // the instant it was worked out for
    PlaceOffset offset;           // at that instant; zoneBias 0 for no place (GMT)
    // The strip's standard offset as a number text: the rule fallback's own
    // text (its sign shows as written: "-0" reads -00:00) unless the tz
    // database said the standard offset.
    std::string standardText;

    // The place's present moment on its own clock (ZoneNow).
    // At 2026-12-12 18:15:00 GMT, zoneBias 540: 2026-12-13 03:15:00.
    timecalc::SerialDate ZoneNow() const;
    // The caption of DSTlabel.
    std::string DaylightCaption(const Words& words) const;
    // The text of TimeLabel in a clock pattern ("dddd:  hh:mm am/pm").
    std::string TimeText(const std::string& clockFormat) const;
    bool operator==(const PlaceClock&) const = default;
};

// The clock of a place at an instant with its offset then already known.
PlaceClock PlaceClockOf(const Place& place, std::int64_t gmtSeconds, const PlaceOffset& offset);
// The clock of a place at an instant; `database` nullptr: the rule fallback
// alone. No place (nullptr): GMT, offset 0.
PlaceClock PlaceClockAt(const Place* place, std::int64_t gmtSeconds, toolkit::ZoneDatabase* database);

}  // namespace windowlogic
