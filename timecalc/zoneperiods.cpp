#include "zoneperiods.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "instant.h"

namespace timecalc {
namespace {

constexpr std::int64_t kShortStay = 60 * kSecondsPerDay;  // a break, not a season
constexpr std::int64_t kLongStay = 400 * kSecondsPerDay;  // longer than a season, the zone's own time
constexpr std::int64_t kBeginning = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kEnd = std::numeric_limits<std::int64_t>::max();

// The year of an instant: any instant, also the smallest and the largest.
std::int64_t YearOfSeconds(std::int64_t seconds) { return CivilFromDays(FloorDiv(seconds, kSecondsPerDay)).year; }

// to - from for from <= to, or kEnd where that does not fit: the span from a
// change near the smallest instant to one near the largest.
std::int64_t Span(std::int64_t from, std::int64_t to) {
    if (to >= 0 && from < to - kEnd) return kEnd;
    return to - from;
}

std::int16_t Minutes(std::int32_t seconds) { return static_cast<std::int16_t>(seconds / 60); }

// A period of constant offset and flag, as the file gives them.
struct Raw {
    std::int64_t from;
    std::int32_t offset;  // seconds east of GMT
    bool isDaylight;      // the database's flag
};

// How far another season at the same offset and flag is looked for: eight
// years of two changes.
constexpr std::size_t kSeasonsLookedAt = 16;

// Whether j, a neighbour of i, is on the other side of i's season: of the
// other flag at another offset. One of the other flag at the same offset is
// a change of standard offset under an unchanged clock (Scoresbysund, March
// 2024), not the season's other side.
bool OtherSide(const std::vector<Raw>& raw, std::size_t i, std::size_t j) {
    return raw[j].isDaylight != raw[i].isDaylight && raw[j].offset != raw[i].offset;
}

// Whether j lies on the side of i its flags say: above i if i is flagged
// standard, below it if i is flagged daylight.
bool OnFlagsSide(const std::vector<Raw>& raw, std::size_t i, std::size_t j) {
    return raw[i].isDaylight ? raw[j].offset < raw[i].offset : raw[j].offset > raw[i].offset;
}

// The offset both neighbours of the season nearest to i (the earlier at equal
// distance) keep, of the seasons at i's offset and flag whose two neighbours
// are at one offset on the flags' side: what that offset and flag go with in
// the zone's other years. Nothing if no such season lies within
// kSeasonsLookedAt periods.
std::optional<std::int32_t> OtherSeasonsNeighbour(const std::vector<Raw>& raw, std::size_t i) {
    auto plain = [&](std::size_t j) {
        return j > 0 && j + 1 < raw.size() && raw[j].offset == raw[i].offset &&
               raw[j].isDaylight == raw[i].isDaylight && OtherSide(raw, j, j - 1) && OtherSide(raw, j, j + 1) &&
               raw[j - 1].offset == raw[j + 1].offset && OnFlagsSide(raw, j, j - 1);
    };
    for (std::size_t d = 1; d <= kSeasonsLookedAt; ++d) {
        if (d <= i && plain(i - d)) return raw[i - d - 1].offset;
        if (d < raw.size() - i && plain(i + d)) return raw[i + d - 1].offset;
    }
    return std::nullopt;
}

// The neighbour of i on the other side of its season, if any: the earlier
// when both are, unless
// - one of them is on the flags' wrong side, a change of standard offset as
//   the season turned (Nome, 30 October 1983: Bering summer time -10:00 ended
//   on Yukon standard time -09:00): then the other;
// - the two are at different offsets, both on the flags' side, and the zone's
//   other seasons at i's offset and flag lie next to the later one's offset
//   (Cordoba, 20 October 1991: from -04:00 standard time straight to -02:00,
//   summer time over -03:00 as in the summers after): then the later.
std::optional<std::size_t> SeasonsOtherSide(const std::vector<Raw>& raw, std::size_t i) {
    const bool earlier = i > 0 && OtherSide(raw, i, i - 1);
    const bool later = i + 1 < raw.size() && OtherSide(raw, i, i + 1);
    if (!earlier && !later) return std::nullopt;
    if (!earlier) return i + 1;
    if (!later) return i - 1;
    const bool earlierOnSide = OnFlagsSide(raw, i, i - 1);
    const bool laterOnSide = OnFlagsSide(raw, i, i + 1);
    if (earlierOnSide != laterOnSide) return earlierOnSide ? i - 1 : i + 1;
    if (earlierOnSide && raw[i - 1].offset != raw[i + 1].offset &&
        OtherSeasonsNeighbour(raw, i) == raw[i + 1].offset)
        return i + 1;
    return i - 1;
}

}  // namespace

std::vector<tzfile::Change> AllChanges(const tzfile::ZoneFile& file) {
    std::vector<tzfile::Change> listed = file.table;
    if (file.rule && file.rule->hasDaylight) {
        // The rule's years: from the year before the last listed change (whose
        // rule changes may fall after it), within the years asked about,
        // however far back or ahead the file's changes lie.
        const std::int64_t lastListed = listed.empty() ? kBeginning : listed.back().utc;
        const std::int64_t fromYear = std::max<std::int64_t>(kFirstRuleYear, YearOfSeconds(lastListed) - 1);
        if (fromYear <= kLastRuleYear) {
            for (const tzfile::Change& change :
                 tzfile::RuleChanges(*file.rule, static_cast<int>(fromYear), kLastRuleYear))
                if (change.utc > lastListed) listed.push_back(change);
        }
    } else if (file.rule && !listed.empty()) {
        // A rule without daylight time: one offset from the last listed change on.
        const tzfile::Change& last = listed.back();
        if (last.utc != kEnd && (last.offset != file.rule->standardOffset || last.isDaylight))
            listed.push_back({last.utc + 1, file.rule->standardOffset, false, file.rule->standardName});
    }
    std::vector<tzfile::Change> kept;
    tzfile::Change current = file.first;
    for (const tzfile::Change& change : listed) {
        if (change.offset == current.offset && change.isDaylight == current.isDaylight) continue;
        kept.push_back(change);
        current = change;
    }
    return kept;
}

std::vector<ZonePeriod> ZonePeriods(const tzfile::ZoneFile& file) {
    std::vector<Raw> raw{{kBeginning, file.first.offset, file.first.isDaylight}};
    for (const tzfile::Change& change : AllChanges(file)) raw.push_back({change.utc, change.offset, change.isDaylight});
    auto lengthOf = [&](std::size_t i) {
        return i + 1 < raw.size() && raw[i].from != kBeginning ? Span(raw[i].from, raw[i + 1].from) : kEnd;
    };

    std::vector<ZonePeriod> periods;
    periods.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        ZoneState state;
        state.offset = Minutes(raw[i].offset);
        state.standardOffset = state.offset;
        // Held for more than a year: the zone's standard time then.
        const std::optional<std::size_t> other =
            lengthOf(i) < kLongStay ? SeasonsOtherSide(raw, i) : std::nullopt;
        if (other) {
            const bool presentIsLower = raw[i].offset < raw[*other].offset;
            const std::size_t lower = presentIsLower ? i : *other;
            const std::size_t higher = presentIsLower ? *other : i;
            // The lower offset is standard time, unless the database calls it
            // daylight time for a month's break (Casablanca's Ramadan): then
            // the higher one is, and the break is standard time below it.
            const bool monthsBreak = raw[lower].isDaylight && lengthOf(lower) < kShortStay;
            const std::size_t standard = monthsBreak ? higher : lower;
            state.standardOffset = Minutes(raw[standard].offset);
            state.daylight = state.offset > state.standardOffset;
        }
        periods.push_back({raw[i].from, state});
    }
    return periods;
}

ZoneState StateAt(const std::vector<ZonePeriod>& periods, std::int64_t gmtSeconds) {
    const auto after =
        std::upper_bound(periods.begin(), periods.end(), gmtSeconds,
                         [](std::int64_t instant, const ZonePeriod& period) { return instant < period.from; });
    return after == periods.begin() ? after->state : std::prev(after)->state;
}

}  // namespace timecalc
