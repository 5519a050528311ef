// A zone's periods of constant offset, built from the system's zone files,
// against the C library's reading of the same zones.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_paths.h"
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

// Standard and daylight time as people in each zone know them, written from
// the tz database's own source comments, one instant in each period around a
// change of kind. {offset, standard offset, daylight}, minutes east of GMT.
struct Reading {
    const char* zone;
    std::int64_t gmt;
    ZoneState state;
};
const Reading kReadings[] = {
    // Ireland: in law the summer's +01:00 is Irish Standard Time and the
    // winter's GMT a "winter time", which the database flags as a negative
    // saving; people keep GMT in winter and put clocks an hour on in summer.
    {"Europe/Dublin", GmtSeconds(2026, 1, 15, 12), {0, 0, false}},
    {"Europe/Dublin", GmtSeconds(2026, 7, 15, 12), {60, 0, true}},
    // Morocco since October 2018: +01:00 all year, back to +00:00 for
    // the Ramadan month (15 February to 22 March 2026).
    {"Africa/Casablanca", GmtSeconds(2026, 1, 15, 12), {60, 60, false}},
    {"Africa/Casablanca", GmtSeconds(2026, 3, 1, 12), {0, 60, false}},
    {"Africa/Casablanca", GmtSeconds(2026, 7, 1, 12), {60, 60, false}},
    // Namibia: the Namibian Time Act 2017 made +02:00 the standard time
    // all year; no more winter time.
    {"Africa/Windhoek", GmtSeconds(2018, 1, 15, 12), {120, 120, false}},
    {"Africa/Windhoek", GmtSeconds(2026, 7, 1, 12), {120, 120, false}},
    // Lord Howe Island: +10:30 standard, a half-hour summer time.
    {"Australia/Lord_Howe", GmtSeconds(2026, 7, 1), {630, 630, false}},
    {"Australia/Lord_Howe", GmtSeconds(2027, 1, 1), {660, 630, true}},
    // Troll station: +00:00, and +02:00 from the last Sunday of March to the
    // last Sunday of October, in step with Norway's summer time.
    {"Antarctica/Troll", GmtSeconds(2026, 7, 1), {120, 0, true}},
    {"Antarctica/Troll", GmtSeconds(2026, 12, 1), {0, 0, false}},
    {"America/New_York", GmtSeconds(2026, 1, 15, 12), {-300, -300, false}},
    {"America/New_York", GmtSeconds(2026, 7, 1, 12), {-240, -300, true}},
    // Ittoqqortoormiit (Scoresbysund): -01:00 standard with EU summer
    // time until 2024; on 31 March 2024 it moved to -02:00 standard time
    // together with the start of summer time, so its clocks stayed at
    // -01:00, now as summer time, and fell back to -02:00 in October.
    {"America/Scoresbysund", GmtSeconds(2023, 7, 1), {0, -60, true}},
    {"America/Scoresbysund", GmtSeconds(2024, 1, 15), {-60, -60, false}},
    {"America/Scoresbysund", GmtSeconds(2024, 7, 1), {-60, -120, true}},
    {"America/Scoresbysund", GmtSeconds(2024, 12, 1), {-120, -120, false}},
    {"America/Scoresbysund", GmtSeconds(2025, 7, 1), {-60, -120, true}},
    // Palestine: EET +02:00 standard, EEST +03:00 summer time. From 2040
    // the database's predictions pause summer time for Ramadan (1 September
    // to 20 October 2040): back to standard time, then summer time again
    // until late October.
    {"Asia/Gaza", GmtSeconds(2040, 1, 15), {120, 120, false}},
    {"Asia/Gaza", GmtSeconds(2040, 6, 1), {180, 120, true}},
    {"Asia/Gaza", GmtSeconds(2040, 9, 15), {120, 120, false}},
    {"Asia/Gaza", GmtSeconds(2040, 10, 23), {180, 120, true}},
    {"Asia/Gaza", GmtSeconds(2040, 12, 1), {120, 120, false}},
    {"Asia/Hebron", GmtSeconds(2040, 9, 15), {120, 120, false}},
    {"Asia/Hebron", GmtSeconds(2040, 10, 23), {180, 120, true}},
    // Nome: Bering time, -11:00 standard and -10:00 summer time, until
    // 30 October 1983, when the summer time ended on Yukon standard time,
    // -09:00 (Alaska time, the same offset, from 30 November); the first
    // Alaska summer time, -08:00, began on 29 April 1984. The winter
    // between is standard time: its season's other side is the Alaska
    // summer after it, not the Bering summer below it.
    {"America/Nome", GmtSeconds(1983, 7, 1), {-600, -660, true}},
    {"America/Nome", GmtSeconds(1983, 10, 30, 11, 59, 59), {-600, -660, true}},
    {"America/Nome", GmtSeconds(1983, 10, 30, 12), {-540, -540, false}},
    {"America/Nome", GmtSeconds(1984, 1, 15), {-540, -540, false}},
    {"America/Nome", GmtSeconds(1984, 4, 29, 10, 59, 59), {-540, -540, false}},
    {"America/Nome", GmtSeconds(1984, 4, 29, 11), {-480, -540, true}},
    // Cordoba: -04:00 standard from 3 March 1991; on 20 October 1991 back
    // to -03:00 standard time, already in Argentina's summer time, so the
    // clocks went to -02:00 until 1 March 1992, then -03:00.
    {"America/Argentina/Cordoba", GmtSeconds(1991, 7, 1), {-240, -240, false}},
    {"America/Argentina/Cordoba", GmtSeconds(1991, 12, 1), {-120, -180, true}},
    {"America/Argentina/Cordoba", GmtSeconds(1992, 7, 1), {-180, -180, false}},
    // Iran: +03:30 standard with summer time +04:30 from 22 March 1977;
    // when it ended, on 21 October 1977, the standard time became +04:00.
    {"Asia/Tehran", GmtSeconds(1977, 7, 1), {270, 210, true}},
    {"Asia/Tehran", GmtSeconds(1977, 12, 1), {240, 240, false}},
};

void PrintTo(const Reading& r, std::ostream* os) { *os << r.zone << " at " << r.gmt; }

class StandardAndDaylightTime : public ::testing::TestWithParam<Reading> {};

TEST_P(StandardAndDaylightTime, AsThePlaceKnowsThem) {
    const Reading& c = GetParam();
    const std::optional<std::vector<ZonePeriod>> periods = PeriodsOfZone(c.zone);
    if (!periods) GTEST_SKIP() << "this tzdata has no zone " << c.zone;
    const ZoneState state = timecalc::StateAt(*periods, c.gmt);
    EXPECT_EQ(state, c.state) << c.zone << " at " << c.gmt << ": " << state.offset << "/" << state.standardOffset << "/"
                              << state.daylight;
}

INSTANTIATE_TEST_SUITE_P(Zones, StandardAndDaylightTime, ::testing::ValuesIn(kReadings),
                         [](const ::testing::TestParamInfo<Reading>& info) {
                             std::string name = info.param.zone;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name + "_" + std::to_string(info.index);
                         });

// Crafted files (tests/data/tzfiles/) whose listed change lies where no
// clock ever looks, each followed by a closing rule: the rule is worked out
// for the years 1900 to 2199 only, whatever the file says, and every length
// and difference of instants stays within 64 bits (the sanitizer build
// traps an overflow). Within those years the reading is the rule's: as the C
// library reads the rule text alone from 1970 (it applies no rule before),
// and by the rule's own dates in 1900; before 1900 the listed change holds,
// after 2199 the last offset.
TEST(ZonePeriods, FarOffChangesGiveTheRulesYearsAndNoMore) {
    constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* file;
        std::int64_t listed;  // the one change the file lists, or its last
        const char* rule;     // the closing rule's text
        std::size_t periods;  // how many periods are built
    };
    const Case cases[] = {
        // 8.85 million years ago; the rule's 300 years give 600 changes.
        {"far_past", -279280000000000, "EST5EDT,M3.2.0,M11.1.0", 2 + timecalc::kMaxRuleChanges},
        {"minus_1e15", -1000000000000000, "EST5EDT,M3.2.0,M11.1.0", 2 + timecalc::kMaxRuleChanges},
        // The span from this change to the rule's first is more than 2^63 s.
        {"int64_min", kSmallest + 1, "EST5EDT,M3.2.0,M11.1.0", 2 + timecalc::kMaxRuleChanges},
        // EST from 1970; at the last second LMT; a rule without daylight time
        // would follow one second later, which is no instant.
        {"int64_max", kLargest, "<+01>-1", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<timecalc::tzfile::ZoneFile> file =
            timecalc::tzfile::ReadZoneFile(testsupport::TestDataDir() / "tzfiles" / c.file);
        ASSERT_TRUE(file);
        ASSERT_FALSE(file->table.empty());
        EXPECT_EQ(file->table.back().utc, c.listed);
        const std::vector<ZonePeriod> periods = timecalc::ZonePeriods(*file);
        EXPECT_EQ(periods.size(), c.periods);
        EXPECT_EQ(periods.front().from, kSmallest);
        for (std::size_t i = 1; i < periods.size(); ++i) EXPECT_LT(periods[i - 1].from, periods[i].from) << i;

        if (c.rule[0] != '<') {
            // 1900: second Sunday of March (the 11th) 02:00 EST to first
            // Sunday of November (the 4th) 02:00 EDT.
            const std::pair<std::int64_t, ZoneState> readings[] = {
                {GmtSeconds(1899, 7, 1), {-300, -300, false}},
                {GmtSeconds(1900, 3, 11, 6, 59, 59), {-300, -300, false}},
                {GmtSeconds(1900, 3, 11, 7), {-240, -300, true}},
                {GmtSeconds(1900, 11, 4, 5, 59, 59), {-240, -300, true}},
                {GmtSeconds(1900, 11, 4, 6), {-300, -300, false}},
                {GmtSeconds(2200, 7, 1), {-300, -300, false}},
            };
            for (const auto& [t, state] : readings) EXPECT_EQ(timecalc::StateAt(periods, t), state) << t;
        }
        testsupport::ScopedTz tz(c.rule[0] == '<' ? "EST5" : c.rule);
        for (std::int64_t t = GmtSeconds(1970, 1, 2); t < GmtSeconds(2199, 12, 1); t += 9 * 86400 + 3600) {
            const std::tm local = testsupport::CLocalTime(t);
            const ZoneState state = timecalc::StateAt(periods, t);
            ASSERT_EQ(state.offset, local.tm_gmtoff / 60) << t;
            ASSERT_EQ(state.daylight, local.tm_isdst > 0) << t;
            ASSERT_EQ(state.standardOffset, -300) << t;
        }
    }
}

}  // namespace
