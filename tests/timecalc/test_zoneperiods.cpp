// A zone's periods of constant offset, built from the system's zone files,
// against the C library's reading of the same zones.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "tests/support/tz_reference.h"
#include "timecalc/tzfile.h"
#include "timecalc/zoneperiods.h"

using testsupport::GmtSeconds;
using timecalc::ZonePeriod;
using timecalc::ZoneState;

namespace {

std::optional<std::vector<ZonePeriod>> PeriodsOfZone(const char* zone) {
    const std::optional<timecalc::tzfile::ZoneFile> file =
        timecalc::tzfile::ReadZoneFile(std::filesystem::path(testsupport::kZoneDirectory) / zone);
    if (!file) return std::nullopt;
    return timecalc::ZonePeriods(*file);
}

TEST(ZonePeriods, BeyondTheListedChangesTheClosingRuleHolds) {
    // Every zone file lists changes up to 2037 at most; later ones come from
    // the rule at its end.
    const std::optional<std::vector<ZonePeriod>> periods = PeriodsOfZone("America/New_York");
    ASSERT_TRUE(periods);
    testsupport::ScopedTz tz("America/New_York");
    for (std::int64_t t = GmtSeconds(2036, 1, 1); t < GmtSeconds(2046, 1, 1); t += 86400 + 3600) {
        const std::tm local = testsupport::CLocalTime(t);
        const ZoneState state = timecalc::StateAt(*periods, t);
        EXPECT_EQ(state.offset, local.tm_gmtoff / 60) << t;
        EXPECT_EQ(state.daylight, local.tm_isdst > 0) << t;
    }
}

}  // namespace
