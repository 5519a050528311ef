// The selected place's sunrise and sunset, shown with "Day and Night" on:
// the sunrise of the place's present (or shown) day and the sunset that
// follows it, on the place's clock, or "Sun up all day" / "Sun down all day"
// (timecalc/suntimes.h says how a day is told), at the place's position
// (place.h: for a shipped place, its marker's point read back through the
// map's projection, to within half a degree of latitude a pixel).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "place.h"
#include "timecalc/civillookup.h"
#include "timecalc/suntimes.h"
#include "words.h"

namespace windowlogic {

// The place's times in a display pattern for hours and minutes
// (timecalc::kTime12 or kTime24), each shown on the place's clock at that
// moment and rounded to the nearest minute:
//   RiseAndSet  "Sunrise 07:12 am · Sunset 04:48 pm" ("Sunrise 07:12 · Sunset 16:48")
//   RiseOnly    "Sunrise 00:43 · No sunset"
//   UpAllDay    "Sun up all day"
//   DownAllDay  "Sun down all day"
std::string SunTimesText(const timecalc::SunTimes& times, const timecalc::OffsetAt& placeOffsets,
                         std::string_view hourMinutePattern, const Words& words);

// The place's civil day holding an instant: from the first instant its clock
// reads that day's 00:00 to the first at which it reads the next day's
// (GMT seconds); a midnight the clock skips starts the day at the change.
struct CivilDaySpan {
    std::int64_t start = 0;
    std::int64_t end = 0;
    friend bool operator==(const CivilDaySpan&, const CivilDaySpan&) = default;
};
CivilDaySpan CivilDayOf(const timecalc::OffsetAt& placeOffsets, std::int64_t instant);

// The sun's times at a position on the place's civil day holding `instant`.
timecalc::SunTimes SunTimesForDay(const GeoPoint& position, const timecalc::OffsetAt& placeOffsets,
                                  std::int64_t instant);

}  // namespace windowlogic
