#include "workinghours.h"

#include <algorithm>

#include "shownmoment.h"
#include "timecalc/instant.h"

namespace windowlogic {
namespace {

using timecalc::kSecondsPerDay;
using timecalc::kSecondsPerHour;

constexpr std::int64_t kWorkStart = 9 * kSecondsPerHour;
constexpr std::int64_t kWorkEnd = 17 * kSecondsPerHour;
constexpr std::int64_t kNightEnd = 7 * kSecondsPerHour;
constexpr std::int64_t kNightStart = 22 * kSecondsPerHour;

// Weekday of a day counted from 1970-01-01, a Thursday: 0 Sunday to 6 Saturday.
int WeekdayOf(std::int64_t day) { return static_cast<int>(timecalc::FloorMod(day + 4, 7)); }

// Of places whose working hours were met (working[place][hour]), the one
// that shares the fewest hours with the others: the smallest sum, over the
// others, of the hours it shares with each; on a tie the earlier place.
int FewestShared(const std::vector<std::vector<bool>>& working) {
    int found = -1;
    long fewest = -1;
    for (std::size_t place = 0; place < working.size(); ++place) {
        long shared = 0;
        for (std::size_t other = 0; other < working.size(); ++other) {
            if (other == place) continue;
            for (std::size_t at = 0; at < working[place].size(); ++at)
                shared += working[place][at] && working[other][at] ? 1 : 0;
        }
        if (fewest < 0 || shared < fewest) {
            fewest = shared;
            found = static_cast<int>(place);
        }
    }
    return found;
}

}  // namespace

Band BandOf(std::int64_t localSeconds, toolkit::Weekend weekend) {
    const std::int64_t second = timecalc::FloorMod(localSeconds, kSecondsPerDay);
    if (second >= kNightStart || second < kNightEnd) return Band::Night;
    const bool workingDay = (weekend & (1U << WeekdayOf(timecalc::FloorDiv(localSeconds, kSecondsPerDay)))) == 0;
    return workingDay && second >= kWorkStart && second < kWorkEnd ? Band::WorkingHours : Band::OffHours;
}

bool WorkingHourFrom(std::int64_t instant, const WorkingPlace& place) {
    const std::int64_t start = timecalc::LocalSecondsOf(instant, place.offsets);
    const std::int64_t last = timecalc::LocalSecondsOf(instant + kSecondsPerHour - 1, place.offsets);
    // Its clock runs on through the hour (no change of offset in it), from
    // working hours into working hours of the same day.
    return last - start == kSecondsPerHour - 1 && BandOf(start, place.weekend) == Band::WorkingHours &&
           BandOf(last, place.weekend) == Band::WorkingHours;
}

SharedHour FindSharedHour(std::int64_t from, bool forwards, const std::vector<timecalc::OffsetAt>& clocks,
                          const std::vector<WorkingPlace>& places) {
    const std::int64_t end = forwards ? from + kSharedHourSearchDays * kSecondsPerDay
                                      : from - kSharedHourSearchDays * kSecondsPerDay;
    const std::size_t count = places.size();
    // Each place's working hours met at each hour, to count the shared ones.
    std::vector<std::vector<bool>> working(count);
    // Each clock's next whole hour on from the last step; the step is the
    // nearest of them, and the clocks that show it move on.
    const auto step = [forwards](std::int64_t instant, const timecalc::OffsetAt& clock) {
        return forwards ? NextWholeHour(instant, clock) : PreviousWholeHour(instant, clock);
    };
    std::vector<std::int64_t> next;
    for (const timecalc::OffsetAt& clock : clocks) next.push_back(step(from, clock));
    while (true) {
        const std::int64_t hour = forwards ? *std::min_element(next.begin(), next.end())
                                           : *std::max_element(next.begin(), next.end());
        if (forwards ? hour > end : hour < end) break;
        for (std::size_t clock = 0; clock < clocks.size(); ++clock)
            if (next[clock] == hour) next[clock] = step(hour, clocks[clock]);
        bool all = true;
        for (std::size_t place = 0; place < count; ++place) {
            const bool atWork = WorkingHourFrom(hour, places[place]);
            working[place].push_back(atWork);
            all = all && atWork;
        }
        if (all) return {hour, -1};
    }
    return {std::nullopt, FewestShared(working)};
}

}  // namespace windowlogic
