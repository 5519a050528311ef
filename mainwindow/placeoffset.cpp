#include "placeoffset.h"

#include <cmath>

#include "timecalc/format.h"
#include "timecalc/systray.h"
#include "toolkit/zonedatabase.h"

namespace mainwindow {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kUnixEpochSerial = 25569;  // 1 January 1970 as a serial date

// The host's clock counts whole seconds and offsets are whole minutes, so a
// place's clock is on a whole second too; rounding drops the binary fraction
// noise of the additions, so that a change moment is met exactly.
timecalc::SerialDate WholeSeconds(timecalc::SerialDate moment) {
    return std::round(moment * kSecondsPerDay) / kSecondsPerDay;
}

std::optional<std::int64_t> GmtSecondsOf(timecalc::SerialDate gmt) {
    const double seconds = std::round((gmt - kUnixEpochSerial) * kSecondsPerDay);
    if (!(std::fabs(seconds) < 1e15)) return std::nullopt;  // not a date at all
    return static_cast<std::int64_t>(seconds);
}

PlaceOffset ByRecord(const locations::ZoneTable& table, int row, timecalc::SerialDate hostNow, int localBias) {
    const int standardOffset = StandardOffsetOf(table, row).value_or(0);
    const timecalc::SerialDate placeStandardNow =
        WholeSeconds(hostNow + timecalc::MakeTime(0, localBias + standardOffset, 0));
    PlaceOffset offset;
    offset.standardOffset = static_cast<std::int16_t>(standardOffset);
    offset.daylight = timecalc::IsZoneDaylight(placeStandardNow, table.Cell(row, locations::kDaylightStart),
                                               table.Cell(row, locations::kDaylightEnd));
    offset.zoneBias = static_cast<std::int16_t>(standardOffset + (offset.daylight ? kDaylightSaving : 0));
    return offset;
}

}  // namespace

std::optional<std::int16_t> StandardOffsetOf(const locations::ZoneTable& table, int row) {
    return timecalc::StrictNumber<std::int16_t>(table.Cell(row, locations::kStandardOffset));
}

PlaceOffset PlaceOffsetAt(const locations::ZoneTable& table, int row, timecalc::SerialDate hostNow, int localBias,
                          toolkit::ZoneDatabase* database) {
    const std::string& zoneName = table.Cell(row, locations::kZoneName);
    if (database != nullptr && !zoneName.empty()) {
        const std::optional<std::int64_t> gmtSeconds = GmtSecondsOf(hostNow + timecalc::MakeTime(0, localBias, 0));
        if (gmtSeconds) {
            if (const std::optional<toolkit::ZoneState> state = database->StateAt(zoneName, *gmtSeconds)) {
                return {state->offset, state->standardOffset, state->daylight, true};
            }
        }
    }
    return ByRecord(table, row, hostNow, localBias);
}

}  // namespace mainwindow
