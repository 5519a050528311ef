// The clock seam: every reader of "now" goes through the installed Clock, so
// tests can set and advance the host's local time.
#pragma once

#include "serialdate.h"

namespace timecalc {

class Clock {
public:
    virtual ~Clock() = default;
    // Host local date and time, whole seconds.
    virtual SerialDate HostNow() const = 0;
};

// The host's own clock: the C library's local time (honours TZ).
class SystemClock final : public Clock {
public:
    SerialDate HostNow() const override;
};

// A clock that stands still until told otherwise.
class FakeClock final : public Clock {
public:
    explicit FakeClock(SerialDate hostNow = 0) : hostNow_(hostNow) {}
    SerialDate HostNow() const override { return hostNow_; }
    void Set(SerialDate hostNow) { hostNow_ = hostNow; }
    void AdvanceSeconds(int seconds);

private:
    SerialDate hostNow_;
};

// Installs the clock that Now() reads; nullptr restores the system clock.
// The caller keeps ownership and keeps the clock alive while installed.
void InstallClock(const Clock* clock);
const Clock& InstalledClock();

}  // namespace timecalc
