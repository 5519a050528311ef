#include "placeoffset.h"

#include "timecalc/format.h"
#include "timecalc/instant.h"
#include "timecalc/systray.h"
#include "toolkit/zonedatabase.h"

namespace windowlogic {
namespace {

PlaceOffset ByRecord(const locations::ZoneTable& table, int row, std::int64_t gmtSeconds) {
    const int standardOffset = StandardOffsetOf(table, row).value_or(0);
    const timecalc::SerialDate placeStandardNow =
        timecalc::SerialOfSeconds(gmtSeconds + timecalc::kSecondsPerMinute * standardOffset);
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

PlaceOffset PlaceOffsetAt(const locations::ZoneTable& table, int row, std::int64_t gmtSeconds,
                          toolkit::ZoneDatabase* database) {
    const std::string& zoneName = table.Cell(row, locations::kZoneName);
    if (database != nullptr && !zoneName.empty()) {
        if (const std::optional<toolkit::ZoneState> state = database->StateAt(zoneName, gmtSeconds))
            return {state->offset, state->standardOffset, state->daylight, true};
    }
    return ByRecord(table, row, gmtSeconds);
}

}  // namespace windowlogic
