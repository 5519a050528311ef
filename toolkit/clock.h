// The host's clock as a service. Each action of the window reads it once
// (Read) and hands the reading down; main.cpp builds the system clock and
// tests hand in a fake one they can set and advance.
#pragma once

#include <cstdint>

#include "timecalc/hostreading.h"

namespace toolkit {

class Clock {
public:
    virtual ~Clock() = default;
    // The present: the instant now and the host's offset at it.
    virtual timecalc::HostReading Read() const = 0;
    // Another instant (a moment the user looks at) with the host's offset at
    // that instant, as the host's zone has it.
    virtual timecalc::HostReading At(std::int64_t gmtSeconds) const = 0;
};

// The host's offset at an instant as the C library's local time gives it
// (localtime_r under the host's zone: TZ, else the system's setting, its
// tm_gmtoff), as LocalBias = -tm_gmtoff / 60. An instant the C library cannot
// convert reads with bias 0.
timecalc::HostReading LocalReadingOf(std::int64_t gmtSeconds);

// The system's clock. On the first reading of each new minute it lets the C
// library look at the host's zone setting again (tzset), so a change of the
// system's zone while the program runs shows within a minute.
class SystemClock final : public Clock {
public:
    timecalc::HostReading Read() const override;
    timecalc::HostReading At(std::int64_t gmtSeconds) const override { return LocalReadingOf(gmtSeconds); }

private:
    mutable std::int64_t lastTzsetMinute_ = INT64_MIN;
};

}  // namespace toolkit
