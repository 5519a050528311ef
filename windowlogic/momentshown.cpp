/*
 * Keeps the instant the window shows and turns keys and wheel notches into new instants, while
 * StepOfKey and StepOfWheel only compute targets and change nothing. MoveTo invalidates the cached
 * host reading. Reading refills that cache from the clock at most once per present minute. Line
 * uses the cached localBias for the banner's second line.
 */
#include "momentshown.h"

#include "chooser.h"
#include "shownmoment.h"
#include "timecalc/instant.h"
#include "toolkit/clock.h"

namespace windowlogic {

bool MomentShown::MoveTo(std::optional<std::int64_t> instant) {
    // The same instant, both empty included, is no change, so the cached reading is kept.
    if (instant == moved_) return false;
    moved_ = instant;
    movedReadingValid_ = false;
    return true;
}

MomentShown::Step MomentShown::StepOfKey(int keyCode, const timecalc::HostReading& now,
                                         const timecalc::OffsetAt& selected) const {
    const std::int64_t from = Instant(now);
    switch (keyCode) {
        case kKeyRight: return {true, NextWholeHour(from, selected)};
        case kKeyLeft: return {true, PreviousWholeHour(from, selected)};
        case kKeyPageDown: return {true, from + timecalc::kSecondsPerDay};
        case kKeyPageUp: return {true, from - timecalc::kSecondsPerDay};
        case kKeyHome:
        case kKeyEscape: return {true, std::nullopt};
        default: return {};
    }
}

std::int64_t MomentShown::StepOfWheel(int notches, const timecalc::HostReading& now,
                                      const timecalc::OffsetAt& selected) const {
    std::int64_t moment = Instant(now);
    // The loop runs |notches| times, each step starting from the last: -2 notches moves two whole
    // hours later, +2 two earlier.
    for (int notch = 0; notch < (notches < 0 ? -notches : notches); ++notch)
        moment = notches < 0 ? NextWholeHour(moment, selected) : PreviousWholeHour(moment, selected);
    return moment;
}

const timecalc::HostReading& MomentShown::Reading(const timecalc::HostReading& now) {
    if (!moved_) {
        reading_ = now;
        movedReadingValid_ = false;
        return reading_;
    }
    const std::int64_t minute = timecalc::MinuteNumber(now.gmtSeconds);
    // The host is asked again only when the present's minute turns, so each tick within the minute
    // reuses reading_.
    if (!movedReadingValid_ || minute != readAtMinute_) {
        reading_ = clock_.At(*moved_);
        readAtMinute_ = minute;
        movedReadingValid_ = true;
    }
    return reading_;
}

std::string MomentShown::Line(const timecalc::HostReading& now, const std::string& hourMinutePattern,
                              const Words& words) {
    if (!moved_) return {};
    return ShownMomentLine(now.gmtSeconds, *moved_, -Reading(now).localBias, hourMinutePattern, words);
}

}  // namespace windowlogic
