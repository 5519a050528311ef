#include "shownmoment.h"

#include "words.h"

#include <cstdio>
#include <cstdlib>

#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace windowlogic {

namespace {

using timecalc::FloorDiv;
using timecalc::kSecondsPerHour;
using timecalc::kSecondsPerMinute;

// A stretch of constant offset is crossed in one step, a change of offset in
// another; a handful of rounds is more than any real place needs.
constexpr int kMostRounds = 8;

bool IsWholeHour(std::int64_t instant, int offset) {
    return (instant + kSecondsPerMinute * offset) % kSecondsPerHour == 0;
}

// "45 min", "3 h 23 min", "1 d 2 h" of a count of minutes >= 0: one unit,
// or two joined by the language's words.twoUnits.
std::string DistanceText(std::int64_t minutes, const Words& words) {
    const std::int64_t days = minutes / (24 * 60);
    const std::int64_t hours = minutes / 60 % 24;
    const std::int64_t rest = minutes % 60;
    const auto unit = [](std::int64_t count, const Counted& name) { return name(static_cast<int>(count)); };
    const auto join = [&words](const std::string& first, const std::string& second) {
        return Fill(words.twoUnits, {first, second});
    };
    if (days > 0) return hours > 0 ? join(unit(days, words.days), unit(hours, words.hours)) : unit(days, words.days);
    if (hours == 0) return unit(rest, words.minutes);
    return rest > 0 ? join(unit(hours, words.hours), unit(rest, words.minutes)) : unit(hours, words.hours);
}

}  // namespace

std::string WeekdayAndTime(std::int64_t instant, int offsetMinutes, std::string_view hourMinutePattern) {
    const timecalc::SerialDate moment = timecalc::SerialOfSeconds(instant + kSecondsPerMinute * offsetMinutes);
    return timecalc::Format(moment, "dddd") + " " + timecalc::Format(moment, hourMinutePattern);
}

std::int64_t NextWholeHour(std::int64_t instant, const timecalc::OffsetAt& place) {
    std::int64_t from = instant;  // the answer is after `from`, or `from` itself once it is a change
    int offset = place(from);
    bool fromIsChange = false;
    for (int round = 0; round < kMostRounds; ++round) {
        if (fromIsChange && IsWholeHour(from, offset)) return from;
        // The next whole hour while the offset stays.
        const std::int64_t local = from + kSecondsPerMinute * offset;
        const std::int64_t candidate = (FloorDiv(local, kSecondsPerHour) + 1) * kSecondsPerHour - kSecondsPerMinute * offset;
        if (place(candidate) == offset) return candidate;
        // The offset changes before it: go on from the change, on the new offset.
        from = timecalc::FirstInstantWhere(from, candidate, [&](std::int64_t t) { return place(t) != offset; });
        offset = place(from);
        fromIsChange = true;
    }
    return from;
}

std::int64_t PreviousWholeHour(std::int64_t instant, const timecalc::OffsetAt& place) {
    std::int64_t before = instant;  // the answer is before `before`
    for (int round = 0; round < kMostRounds; ++round) {
        const std::int64_t last = before - 1;
        const int offset = place(last);
        // The last whole hour while the offset of `last` stays.
        const std::int64_t local = last + kSecondsPerMinute * offset;
        const std::int64_t candidate = FloorDiv(local, kSecondsPerHour) * kSecondsPerHour - kSecondsPerMinute * offset;
        if (place(candidate) == offset) return candidate;
        // That offset began after it: go on from the beginning of the offset,
        // which shows no whole hour itself.
        before = timecalc::FirstInstantWhere(candidate, last, [&](std::int64_t t) { return place(t) == offset; });
    }
    return before;
}

std::string ShownMomentLine(std::int64_t now, std::int64_t shown, int hostOffsetAtShownMinutes,
                            std::string_view hourMinutePattern, const Words& words) {
    const std::int64_t difference = shown - now;
    std::string line;
    if (difference == 0) {
        line = words.now;
    } else {
        const std::int64_t magnitude = difference < 0 ? -difference : difference;
        const std::string distance = DistanceText((magnitude + kSecondsPerMinute / 2) / kSecondsPerMinute, words);
        line = Fill(difference > 0 ? words.later : words.earlier, {distance});
    }
    line += kPartSeparator;
    line += Fill(words.here, {WeekdayAndTime(shown, hostOffsetAtShownMinutes, hourMinutePattern)});
    return line;
}

}  // namespace windowlogic
