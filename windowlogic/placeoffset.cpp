/*
 * Works out a place's offset at an instant. It asks the tz database first and falls back to the
 * place's own rules when there is no database, no zone, or no state for that zone.
 */
#include "placeoffset.h"

#include "timecalc/format.h"
#include "timecalc/instant.h"
#include "timecalc/systray.h"
#include "toolkit/zonedatabase.h"

namespace windowlogic {
namespace {

PlaceOffset ByRules(const RuleFallback& rules, std::int64_t gmtSeconds) {
    // The daylight rules are read on the place's standard clock: with rules -360 at 12:00 GMT,
    // they test 06:00.
    const int standardOffset = StandardOffsetOf(rules).value_or(0);
    const timecalc::SerialDate placeStandardNow =
        timecalc::SerialOfSeconds(gmtSeconds + timecalc::kSecondsPerMinute * standardOffset);
    PlaceOffset offset;
    offset.standardOffset = static_cast<std::int16_t>(standardOffset);
    offset.daylight = timecalc::IsZoneDaylight(placeStandardNow, rules.daylightStart, rules.daylightEnd);
    // Daylight adds kDaylightSaving, so -360 becomes a zoneBias of -300.
    offset.zoneBias = static_cast<std::int16_t>(standardOffset + (offset.daylight ? kDaylightSaving : 0));
    return offset;
}

}  // namespace

std::optional<std::int16_t> StandardOffsetOf(const RuleFallback& rules) {
    return timecalc::StrictNumber<std::int16_t>(rules.standardOffset);
}

PlaceOffset PlaceOffsetAt(const Place& place, std::int64_t gmtSeconds, toolkit::ZoneDatabase* database) {
    if (database != nullptr && !place.zone.empty()) {
        if (const std::optional<toolkit::ZoneState> state = database->StateAt(place.zone, gmtSeconds))
            return {state->offset, state->standardOffset, state->daylight, true};
    }
    return ByRules(place.rules, gmtSeconds);
}

}  // namespace windowlogic
