#include "civillookup.h"

#include <algorithm>

#include "instant.h"

namespace timecalc {

std::int64_t LocalSecondsOf(std::int64_t gmtSeconds, const OffsetAt& offsetAt) {
    return gmtSeconds + kSecondsPerMinute * offsetAt(gmtSeconds);
}

CivilInstant InstantOfLocal(std::int64_t localSeconds, const OffsetAt& offsetAt) {
    // The offsets in force a day before and a day after: a place's offset is
    // within a day of GMT, so these are the offsets on either side of any
    // change near the reading.
    const int offsetBefore = offsetAt(localSeconds - kSecondsPerDay);
    const int offsetAfter = offsetAt(localSeconds + kSecondsPerDay);
    // An instant is a candidate when its own offset gives back the reading.
    const std::int64_t byBefore = localSeconds - kSecondsPerMinute * offsetBefore;
    const std::int64_t byAfter = localSeconds - kSecondsPerMinute * offsetAfter;
    const bool beforeFits = offsetAt(byBefore) == offsetBefore;
    const bool afterFits = offsetBefore != offsetAfter && offsetAt(byAfter) == offsetAfter;

    if (beforeFits && afterFits) {
        return {CivilKind::Repeated, std::min(byBefore, byAfter), std::max(byBefore, byAfter)};
    }
    if (beforeFits) return {CivilKind::Unique, byBefore, byBefore};
    if (afterFits) return {CivilKind::Unique, byAfter, byAfter};

    // Neither fits: the clock jumps over the reading. Between the two
    // candidates it goes from a reading before this one to one after it;
    // find the first second that reads later.
    const std::int64_t low = std::min(byBefore, byAfter);
    const std::int64_t high = std::max(byBefore, byAfter);
    if (!(LocalSecondsOf(low, offsetAt) < localSeconds && LocalSecondsOf(high, offsetAt) > localSeconds)) {
        // More than one change within two days: take the reading at the
        // offset in force before it.
        return {CivilKind::Unique, byBefore, byBefore};
    }
    const std::int64_t change = FirstInstantWhere(
        low, high, [&](std::int64_t instant) { return LocalSecondsOf(instant, offsetAt) > localSeconds; });
    return {CivilKind::Skipped, change, change};
}

}  // namespace timecalc
