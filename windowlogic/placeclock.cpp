/*
 * Gives a place's clock at a GMT instant: its local time from the offset's zoneBias in minutes,
 * its daylight or standard caption, and its standard-offset text.
 */
#include "placeclock.h"

#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace windowlogic {

timecalc::SerialDate PlaceClock::ZoneNow() const {
    return timecalc::SerialOfSeconds(gmtSeconds + timecalc::kSecondsPerMinute * offset.zoneBias);
}

std::string PlaceClock::DaylightCaption(const Words& words) const {
    return offset.daylight ? words.daylightTime : words.standardTime;
}

std::string PlaceClock::TimeText(const std::string& clockFormat) const {
    return timecalc::Format(ZoneNow(), clockFormat);
}

PlaceClock PlaceClockOf(const Place& place, std::int64_t gmtSeconds, const PlaceOffset& offset) {
    return {gmtSeconds, offset,
            offset.fromDatabase ? std::to_string(offset.standardOffset) : place.rules.standardOffset};
}

PlaceClock PlaceClockAt(const Place* place, std::int64_t gmtSeconds, toolkit::ZoneDatabase* database) {
    // With no place, the clock has only the instant set and every other field at its default.
    if (place == nullptr) return PlaceClock{.gmtSeconds = gmtSeconds};
    return PlaceClockOf(*place, gmtSeconds, PlaceOffsetAt(*place, gmtSeconds, database));
}

}  // namespace windowlogic
