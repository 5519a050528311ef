// A host whose own clock is on GMT, for the logic driven by hand: each event
// takes a reading made with At, and the logic asks the clock only for the
// host's offset at another moment.
#pragma once

#include <cstdint>

#include "timecalc/hostreading.h"
#include "toolkit/clock.h"

namespace testsupport {

class HostAtGmt final : public toolkit::Clock {
public:
    timecalc::HostReading Read() const override { return {}; }
    timecalc::HostReading At(std::int64_t gmtSeconds) const override { return {gmtSeconds, 0}; }
};

// The reading of an instant on that host.
inline timecalc::HostReading At(std::int64_t gmtSeconds) { return {gmtSeconds, 0}; }

}  // namespace testsupport
