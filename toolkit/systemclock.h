// The system's clock: the real toolkit::Clock (clock.h), read through the C
// library. Built in main.cpp; nothing here is inline, so a caller that only
// holds a Clock (the window's plain logic) never needs the toolkit library,
// whatever its compiler devirtualises.
#pragma once

#include <cstdint>

#include "clock.h"
#include "timecalc/hostreading.h"

namespace toolkit {

// The host's offset at an instant as the C library's local time gives it
// (localtime_r under the host's zone: TZ, else the system's setting, its
// tm_gmtoff), as LocalBias = -tm_gmtoff / 60. An instant the C library cannot
// convert reads with bias 0.
timecalc::HostReading LocalReadingOf(std::int64_t gmtSeconds);

// On the first reading of each new minute it lets the C library look at the
// host's zone setting again (tzset), so a change of the system's zone while
// the program runs shows within a minute.
class SystemClock final : public Clock {
public:
    timecalc::HostReading Read() const override;
    timecalc::HostReading At(std::int64_t gmtSeconds) const override;

private:
    mutable std::int64_t lastTzsetMinute_ = INT64_MIN;
};

}  // namespace toolkit
