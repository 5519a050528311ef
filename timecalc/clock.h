// The clock seam: every reader of "now" goes through the installed Clock, so
// tests can set and advance the host's clock. One reading gives the instant,
// the host's local time of that instant and the host's offset at it, so that
//   GMT = hostNow + localBias   holds for every instant read,
// both halves of the hour that repeats when the clocks go back included.
#pragma once

#include <cstdint>

#include "serialdate.h"

namespace timecalc {

// One reading of the host's clock.
struct HostReading {
    SerialDate hostNow = 0;        // host local date and time, whole seconds
    std::int16_t localBias = 0;    // minutes, GMT = hostNow + localBias (300 in New York in winter)
    std::int64_t gmtSeconds = 0;   // the instant: seconds since 1970-01-01 00:00 GMT
};

// The C library's local time of an instant (localtime_r under the host's
// zone: TZ, else the system's setting) with its UTC offset, tm_gmtoff, as
// localBias = -tm_gmtoff / 60. An instant the C library cannot convert reads
// as 30 December 1899 with bias 0.
HostReading LocalReadingOf(std::int64_t gmtSeconds);

class Clock {
public:
    virtual ~Clock() = default;
    virtual HostReading Read() const = 0;
    // Host local date and time, whole seconds.
    SerialDate HostNow() const { return Read().hostNow; }
};

// The host's own clock. On the first reading of each new minute it lets the
// C library look at the host's zone setting again (tzset), so a change of the
// system's zone while the program runs shows within a minute.
class SystemClock final : public Clock {
public:
    HostReading Read() const override;
};

// A clock that stands still until told otherwise. Either it reads a fixed
// host local time with a fixed bias (Set, SetLocalBias), or, once given an
// instant (SetInstant), it reads that instant through the C library's host
// zone as the system clock would.
class FakeClock final : public Clock {
public:
    explicit FakeClock(SerialDate hostNow = 0) : hostNow_(hostNow) {}
    HostReading Read() const override;
    // Host local time; the bias stays as it was (0 unless set).
    void Set(SerialDate hostNow);
    void SetLocalBias(std::int16_t localBias);  // minutes, GMT = host time + bias
    // The instant, seconds since 1970-01-01 00:00 GMT, read in the host zone.
    void SetInstant(std::int64_t gmtSeconds);
    void AdvanceSeconds(int seconds);

private:
    bool followsHostZone_ = false;
    SerialDate hostNow_;          // when not following the host zone
    std::int16_t localBias_ = 0;  // when not following the host zone
    std::int64_t gmtSeconds_ = 0; // when following the host zone
};

// Installs the clock that Now() reads; nullptr restores the system clock.
// The caller keeps ownership and keeps the clock alive while installed.
void InstallClock(const Clock* clock);
const Clock& InstalledClock();

}  // namespace timecalc
