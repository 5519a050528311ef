// When a wakeup call rings, found out as its user finds out: by letting the
// clock run on and listening.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "windowlogic/wakeupcall.h"

namespace testsupport {

// A copy of `alarm` (the alarm itself stays as it is), its clock running on
// from `now` with a tick every minute, a second before `at` and at `at`: it
// stays silent (no ring, no missed ring) until `at`, and there begins to
// ring, on time.
inline ::testing::AssertionResult RingsFirstAt(windowlogic::WakeupCall alarm, std::int64_t now, std::int64_t at,
                                               const windowlogic::WakeupCall::OffsetAt& place) {
    auto silent = [&](std::int64_t tick) {
        const windowlogic::WakeupCall::Update update = alarm.Tick(tick, place);
        return !update.ring && !update.missed;
    };
    for (std::int64_t tick = now + 60; tick < at - 1; tick += 60) {
        if (!silent(tick)) return ::testing::AssertionFailure() << "rings or is missed first at " << tick;
    }
    if (!silent(at - 1)) return ::testing::AssertionFailure() << "rings or is missed at " << at - 1;
    const windowlogic::WakeupCall::Update update = alarm.Tick(at, place);
    if (!update.ringBegins) return ::testing::AssertionFailure() << "does not begin to ring at " << at;
    if (update.minutesLate != 0)
        return ::testing::AssertionFailure() << "rings at " << at << " " << update.minutesLate << " minutes late";
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
