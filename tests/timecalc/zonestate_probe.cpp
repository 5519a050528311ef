// Prints the zone states the clock gives, every 6 hours from 1970 to 2100,
// for the zones named on standard input (one a line), read from the zone
// folder given as the only argument. Not a test: tools/compare-zone-states.py
// runs it and compares its answers with Python's zoneinfo.
//
// Output, one zone after another: "zone NAME" (or "unreadable NAME"), then
// one line "GMT-SECONDS OFFSET STANDARD-OFFSET DAYLIGHT" for the first
// sample and for each sample whose state differs from the one before it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "timecalc/instant.h"
#include "timecalc/tzfile.h"
#include "timecalc/zoneperiods.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zonestate_probe ZONE-FOLDER < zone-names\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    constexpr std::int64_t kFrom = 0;                                        // 1970-01-01 00:00 GMT
    const std::int64_t to = timecalc::DaysFromCivil(2100, 1, 1) * timecalc::kSecondsPerDay;
    constexpr std::int64_t kStep = 6 * timecalc::kSecondsPerHour;
    std::string name;
    while (std::getline(std::cin, name)) {
        if (name.empty()) continue;
        const std::optional<timecalc::tzfile::ZoneFile> file = timecalc::tzfile::ReadZoneFile(folder / name);
        if (!file) {
            std::printf("unreadable %s\n", name.c_str());
            continue;
        }
        std::printf("zone %s\n", name.c_str());
        const std::vector<timecalc::ZonePeriod> periods = timecalc::ZonePeriods(*file);
        std::optional<timecalc::ZoneState> last;
        for (std::int64_t t = kFrom; t < to; t += kStep) {
            const timecalc::ZoneState state = timecalc::StateAt(periods, t);
            if (last && *last == state) continue;
            std::printf("%lld %d %d %d\n", static_cast<long long>(t), state.offset, state.standardOffset,
                        state.daylight ? 1 : 0);
            last = state;
        }
    }
    return 0;
}
