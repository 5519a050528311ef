// What the one-second tick used from here now has a header each: the format
// choice (formatchoice.h), the globe picture (globeframe.h) and the minute
// number (timecalc::MinuteNumber, timecalc/instant.h). This header only
// gathers them for callers not yet moved to those headers; it goes with the
// last of them.
#pragma once

#include <cstdint>

#include "formatchoice.h"
#include "globeframe.h"
#include "timecalc/hostreading.h"
#include "timecalc/instant.h"

namespace windowlogic {

// timecalc::MinuteNumber of the reading's instant.
inline std::int64_t MinuteNumberOf(const timecalc::HostReading& reading) {
    return timecalc::MinuteNumber(reading.gmtSeconds);
}

}  // namespace windowlogic
