#include "placeoffset.h"

#include <cmath>

#include "timecalc/format.h"
#include "timecalc/systray.h"

namespace mainwindow {
namespace {

constexpr double kSecondsPerDay = 86400;

// The host's clock counts whole seconds and offsets are whole minutes, so a
// place's clock is on a whole second too; rounding drops the binary fraction
// noise of the additions, so that a change moment is met exactly.
timecalc::SerialDate WholeSeconds(timecalc::SerialDate moment) {
    return std::round(moment * kSecondsPerDay) / kSecondsPerDay;
}

}  // namespace

std::optional<std::int16_t> StandardOffsetOf(const locations::ZoneTable& table, int row) {
    return timecalc::StrictNumber<std::int16_t>(table.Cell(row, locations::kStandardOffset));
}

PlaceOffset PlaceOffsetAt(const locations::ZoneTable& table, int row, timecalc::SerialDate hostNow,
                          int localBias) {
    const int standardOffset = StandardOffsetOf(table, row).value_or(0);
    const timecalc::SerialDate placeStandardNow =
        WholeSeconds(hostNow + timecalc::MakeTime(0, localBias + standardOffset, 0));
    PlaceOffset offset;
    offset.daylight = timecalc::IsZoneDaylight(placeStandardNow,
                                               table.Cell(row, locations::kDaylightStart),
                                               table.Cell(row, locations::kDaylightEnd));
    offset.zoneBias =
        static_cast<std::int16_t>(standardOffset + (offset.daylight ? kDaylightSaving : 0));
    return offset;
}

}  // namespace mainwindow
