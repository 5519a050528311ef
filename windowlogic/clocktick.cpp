/*
 * Gives, for a host reading, the patterns of a format-menu index, the globe bitmap number taken
 * from the GMT hour, and the number of the reading's minute.
 */
#include "clocktick.h"

#include "timecalc/instant.h"

namespace windowlogic {

std::optional<FormatChoice> FormatChoiceOf(int index) {
    switch (index) {
        case 0: return FormatChoice{"General Date", "hh:mm am/pm"};
        case 1: return FormatChoice{"dddd:  hh:mm am/pm", "hh:mm am/pm"};
        case 2: return FormatChoice{"dddd:  hh:mm", "hh:mm"};
        default: return std::nullopt;
    }
}

int GlobeFrameOf(const timecalc::HostReading& reading) {
    // FloorMod keeps the hour in 0 to 23 for instants before 1970 too.
    const std::int64_t gmtHour = timecalc::FloorMod(reading.gmtSeconds, timecalc::kSecondsPerDay) / timecalc::kSecondsPerHour;
    return 12 - static_cast<int>(gmtHour) + 200;
}

std::int64_t MinuteNumberOf(const timecalc::HostReading& reading) {
    // FloorDiv rounds down, so one second before 1970 is minute -1, not 0.
    return timecalc::FloorDiv(reading.gmtSeconds, timecalc::kSecondsPerMinute);
}

}  // namespace windowlogic
