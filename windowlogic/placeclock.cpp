#include "placeclock.h"

#include "timecalc/format.h"
#include "timecalc/instant.h"
#include "words.h"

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

PlaceClock PlaceClockAt(const locations::ZoneTable& table, int row, const timecalc::HostReading& reading,
                        toolkit::ZoneDatabase* database) {
    if (row < 0) return PlaceClock{.gmtSeconds = reading.gmtSeconds};
    return PlaceClockOf(table, row, reading.gmtSeconds, PlaceOffsetAt(table, row, reading.gmtSeconds, database));
}

PlaceClock PlaceClockOf(const locations::ZoneTable& table, int row, std::int64_t gmtSeconds, const PlaceOffset& offset) {
    PlaceClock clock;
    clock.row = row;
    clock.gmtSeconds = gmtSeconds;
    clock.offset = offset;
    clock.standardText = offset.fromDatabase ? std::to_string(offset.standardOffset)
                                             : table.Cell(row, locations::kStandardOffset);
    return clock;
}

}  // namespace windowlogic
