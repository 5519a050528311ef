// A host clock for tests that stands still until told otherwise. Either it
// reads a fixed host local time with a fixed bias (Set, SetLocalBias), or,
// once given an instant (SetInstant), it reads that instant through the C
// library's host zone as the system clock would.
#pragma once

#include <cstdint>

#include "timecalc/instant.h"
#include "timecalc/serialdate.h"
#include "toolkit/systemclock.h"

namespace testsupport {

class FakeClock final : public toolkit::Clock {
public:
    explicit FakeClock(timecalc::SerialDate hostNow = 0) { Set(hostNow); }

    timecalc::HostReading Read() const override {
        if (followsHostZone_) return toolkit::LocalReadingOf(gmtSeconds_);
        return {hostSeconds_ + timecalc::kSecondsPerMinute * localBias_, localBias_};
    }
    // Another instant: through the C library's host zone once given an
    // instant, else with the fixed bias.
    timecalc::HostReading At(std::int64_t gmtSeconds) const override {
        if (followsHostZone_) return toolkit::LocalReadingOf(gmtSeconds);
        return {gmtSeconds, localBias_};
    }
    timecalc::SerialDate HostNow() const { return Read().HostNow(); }

    // Host local time, rounded to the second; the bias stays as it was (0 unless set).
    void Set(timecalc::SerialDate hostNow) {
        followsHostZone_ = false;
        hostSeconds_ = timecalc::SecondsOfSerial(hostNow);
    }
    // Minutes, GMT = host time + bias; the host's local time stays.
    void SetLocalBias(std::int16_t localBias) {
        if (followsHostZone_) hostSeconds_ = Read().HostSeconds();
        followsHostZone_ = false;
        localBias_ = localBias;
    }
    // The instant, seconds since 1970-01-01 00:00 GMT, read in the host zone.
    void SetInstant(std::int64_t gmtSeconds) {
        followsHostZone_ = true;
        gmtSeconds_ = gmtSeconds;
    }
    void AdvanceSeconds(std::int64_t seconds) {
        if (followsHostZone_) {
            gmtSeconds_ += seconds;
        } else {
            hostSeconds_ += seconds;
        }
    }

private:
    bool followsHostZone_ = false;
    std::int64_t hostSeconds_ = 0;  // host local seconds, when not following the host zone
    std::int16_t localBias_ = 0;    // when not following the host zone
    std::int64_t gmtSeconds_ = 0;   // when following the host zone
};

}  // namespace testsupport
