/*
 * Picks the globe bitmap from the reading's GMT hour.
 */
#include "globeframe.h"

#include "timecalc/instant.h"

namespace windowlogic {

int GlobeFrameOf(const timecalc::HostReading& reading) {
    // At 15:xx GMT this gives 12 - 15 + 200 = 197.
    const std::int64_t gmtHour = timecalc::FloorMod(reading.gmtSeconds, timecalc::kSecondsPerDay) / timecalc::kSecondsPerHour;
    return 12 - static_cast<int>(gmtHour) + 200;
}

}  // namespace windowlogic
