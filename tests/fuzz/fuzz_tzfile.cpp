// libFuzzer target: the zone-file parser and the building of a zone's
// periods on any bytes, and the rule-text reader on the same bytes. Besides
// crashes, hangs, overruns and overflows (the sanitizers), it checks their
// promises: a parsed table strictly ascending, at most 600 changes added by
// a closing rule, periods in order from the smallest instant, one more than
// the changes, each daylight exactly when above its standard offset, and
// offsets within a day of GMT.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "timecalc/tzfile.h"
#include "timecalc/zoneperiods.h"

namespace {

namespace tzfile = timecalc::tzfile;

constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

bool IsOffset(int minutes) { return minutes >= -24 * 60 && minutes <= 24 * 60; }

void CheckPeriods(const tzfile::ZoneFile& file) {
    for (std::size_t i = 1; i < file.table.size(); ++i) Check(file.table[i - 1].utc < file.table[i].utc);
    const std::vector<tzfile::Change> changes = timecalc::AllChanges(file);
    Check(changes.size() <= file.table.size() + timecalc::kMaxRuleChanges);
    const std::vector<timecalc::ZonePeriod> periods = timecalc::ZonePeriods(file);
    Check(periods.size() == changes.size() + 1);
    Check(periods.front().from == kSmallest);
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const timecalc::ZoneState& state = periods[i].state;
        if (i > 0) Check(periods[i - 1].from <= periods[i].from);
        Check(IsOffset(state.offset) && IsOffset(state.standardOffset));
        Check(state.daylight == (state.offset > state.standardOffset));
    }
    for (const std::int64_t t : {kSmallest, std::int64_t{-1}, std::int64_t{0}, std::int64_t{4102444800}, kLargest})
        Check(IsOffset(timecalc::StateAt(periods, t).offset));
}

void CheckRule(const tzfile::PosixZone& zone) {
    const std::vector<tzfile::Change> changes = tzfile::RuleChanges(zone, 1900, 2199);
    Check(changes.size() == (zone.hasDaylight ? timecalc::kMaxRuleChanges : 0));
    for (std::size_t i = 1; i < changes.size(); ++i) Check(changes[i - 1].utc <= changes[i].utc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const std::optional<tzfile::ZoneFile> file = tzfile::ParseZoneFile(bytes)) {
        CheckPeriods(*file);
        if (file->rule) CheckRule(*file->rule);
    }
    if (const std::optional<tzfile::PosixZone> zone = tzfile::ParsePosixZone(bytes)) CheckRule(*zone);
    return 0;
}
