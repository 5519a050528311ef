/*
 * Turns sun times into a line on the place's clock and finds the GMT span of the place's civil day
 * for the sun calculation. CivilDayOf maps an instant to local seconds, floors them to midnight
 * and maps that midnight and the next back to instants. SunTimesForDay hands the span to
 * SunTimesOf.
 */
#include "suntimestext.h"

#include "words.h"

#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace windowlogic {

namespace {

// An instant on the place's clock, rounded to the nearest minute.
std::string ClockText(std::int64_t instant, const timecalc::OffsetAt& placeOffsets, std::string_view pattern) {
    const std::int64_t local = timecalc::LocalSecondsOf(instant, placeOffsets);
    // Adding 30 before flooring rounds to the nearest minute, halves up: 06:14:30 gives 06:15 and
    // 06:14:29 gives 06:14. FloorDiv keeps negative local seconds right.
    const std::int64_t minutes = timecalc::FloorDiv(local + 30, timecalc::kSecondsPerMinute);
    return timecalc::Format(timecalc::SerialOfSeconds(minutes * timecalc::kSecondsPerMinute), pattern);
}

}  // namespace

std::string SunTimesText(const timecalc::SunTimes& times, const timecalc::OffsetAt& placeOffsets,
                         std::string_view hourMinutePattern, const Words& words) {
    using Kind = timecalc::SunTimes::Kind;
    // The four kinds are each covered; the empty return below is reached only for a value outside
    // them.
    switch (times.kind) {
    case Kind::RiseAndSet:
        return Fill(words.sunriseAndSunset, {ClockText(times.sunrise, placeOffsets, hourMinutePattern),
                                             ClockText(times.sunset, placeOffsets, hourMinutePattern)});
    case Kind::RiseOnly:
        return Fill(words.sunriseNoSunset, {ClockText(times.sunrise, placeOffsets, hourMinutePattern)});
    case Kind::UpAllDay: return words.sunUpAllDay;
    case Kind::DownAllDay: return words.sunDownAllDay;
    }
    return {};
}

CivilDaySpan CivilDayOf(const timecalc::OffsetAt& placeOffsets, std::int64_t instant) {
    const std::int64_t local = timecalc::LocalSecondsOf(instant, placeOffsets);
    // FloorDiv gives the day's midnight for negative local seconds too: local -3600 floors to
    // -86400.
    const std::int64_t midnight = timecalc::FloorDiv(local, timecalc::kSecondsPerDay) * timecalc::kSecondsPerDay;
    // Only the first of each InstantOfLocal pair is used. The end is the next local midnight
    // mapped back, so on a day the offset changes, the span in GMT is not 24 hours.
    return {timecalc::InstantOfLocal(midnight, placeOffsets).first,
            timecalc::InstantOfLocal(midnight + timecalc::kSecondsPerDay, placeOffsets).first};
}

timecalc::SunTimes SunTimesForDay(const GeoPoint& position, const timecalc::OffsetAt& placeOffsets,
                                  std::int64_t instant) {
    const CivilDaySpan day = CivilDayOf(placeOffsets, instant);
    return timecalc::SunTimesOf(position.latitude, position.longitude, day.start, day.end);
}

}  // namespace windowlogic
