// One reading of the host's clock: the instant and the host's offset at it.
// Everything an action shows is worked out from one reading, handed down as
// this value, so the host's local time and LocalBias always belong to the
// same instant, and the identity of instant.h between them holds in both
// halves of the hour that repeats when the clocks go back.
#pragma once

#include <cstdint>

#include "instant.h"
#include "serialdate.h"

namespace timecalc {

struct HostReading {
    std::int64_t gmtSeconds = 0;  // the instant: seconds since 1970-01-01 00:00 GMT
    std::int16_t localBias = 0;   // minutes, GMT = host local time + LocalBias (300 in New York in winter)

    // The host's local time as local seconds (instant.h).
    std::int64_t HostSeconds() const { return gmtSeconds - kSecondsPerMinute * localBias; }
    // The host's local date and time, whole seconds: the present moment `Now`
    // of the calendar operations.
    SerialDate HostNow() const { return SerialOfSeconds(HostSeconds()); }
    // GMT as a date and time.
    SerialDate GmtNow() const { return SerialOfSeconds(gmtSeconds); }
    bool operator==(const HostReading&) const = default;
};

}  // namespace timecalc
