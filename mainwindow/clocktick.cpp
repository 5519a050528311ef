/*
 * Small pure functions for the clock tick: they add minute offsets to SerialDates through
 * timecalc::MakeTime, and they count whole minutes.
 */
#include "clocktick.h"

#include <cmath>

namespace mainwindow {

std::optional<FormatChoice> FormatChoiceOf(int index) {
    switch (index) {
        case 0: return FormatChoice{"General Date", "hh:mm am/pm"};
        case 1: return FormatChoice{"dddd:  hh:mm am/pm", "hh:mm am/pm"};
        case 2: return FormatChoice{"dddd:  hh:mm", "hh:mm"};
        default: return std::nullopt;
    }
}

timecalc::SerialDate GmtOf(timecalc::SerialDate hostNow, int localBias) {
    return hostNow + timecalc::MakeTime(0, localBias, 0);
}

timecalc::SerialDate ZoneNowOf(timecalc::SerialDate hostNow, int localBias, int zoneBias) {
    return hostNow + timecalc::MakeTime(0, localBias + zoneBias, 0);
}

int GlobeFrameOf(timecalc::SerialDate hostNow, int localBias) {
    // Only the GMT hour counts. For example, host time 09:15 with a bias of -60 gives GMT 08:15,
    // so the frame is 12 - 8 + 200 = 204.
    return 12 - timecalc::HourOf(GmtOf(hostNow, localBias)) + 200;
}

long long MinuteNumberOf(timecalc::SerialDate moment) {
    // Rounded to the second first, so 10:00:00 held as 9:59:59.9999 is 10:00.
    const double minutes = std::floor(std::round(moment * 86400.0) / 60.0);
    // The negated comparison also returns 0 for NaN, since every comparison with NaN is false.
    if (!(std::fabs(minutes) < 1e15)) return 0;  // not a date at all
    return static_cast<long long>(minutes);
}

}  // namespace mainwindow
