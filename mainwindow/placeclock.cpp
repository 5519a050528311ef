/*
 * Builds one place's clock from a host reading and derives what is shown of it: the place's
 * present moment, its daylight or standard caption, and its time text.
 */
#include "placeclock.h"

#include "timecalc/format.h"
#include "timecalc/instant.h"
#include "words.h"

namespace mainwindow {

timecalc::SerialDate PlaceClock::ZoneNow() const {
    // The bias counts minutes east, so it is added in seconds: a zoneBias of -300 moves the moment
    // back 18000 seconds.
    return timecalc::SerialOfSeconds(gmtSeconds + timecalc::kSecondsPerMinute * offset.zoneBias);
}

std::string PlaceClock::DaylightCaption() const {
    return offset.daylight ? CurrentWords().daylightTime : CurrentWords().standardTime;
}

std::string PlaceClock::TimeText(const std::string& clockFormat) const {
    return timecalc::Format(ZoneNow(), clockFormat);
}

PlaceClock PlaceClockAt(const locations::ZoneTable& table, int row, const timecalc::HostReading& reading,
                        toolkit::ZoneDatabase* database) {
    PlaceClock clock;
    clock.gmtSeconds = reading.gmtSeconds;
    // A negative row gives a clock with the reading alone and a default offset.
    if (row < 0) return clock;
    clock.row = row;
    clock.offset = PlaceOffsetAt(table, row, reading.gmtSeconds, database);
    clock.standardText = clock.offset.fromDatabase ? std::to_string(clock.offset.standardOffset)
                                                   : table.Cell(row, locations::kStandardOffset);
    return clock;
}

}  // namespace mainwindow
