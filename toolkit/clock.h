// The host's clock as a service. Each action of the window reads it once
// (Read) and hands the reading down; main.cpp builds the system clock
// (systemclock.h) and tests hand in a fake one they can set and advance.
// Only the plain interface is here: the window's plain logic includes it and
// links no part of the toolkit.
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

}  // namespace toolkit
