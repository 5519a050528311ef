// A place's present offset: the tz database's for the zone its record names,
// checked against the C library with TZ set to that zone for every place of
// maindata.dat; otherwise its standard offset plus the hour of daylight time,
// with the daylight rules read on the place's own standard clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/english_words.h"
#include "locations/zonetable.h"
#include "tests/support/fake_zonedatabase.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/placeoffset.h"
#include "windowlogic/placeclock.h"
#include "timecalc/instant.h"
#include "timecalc/serialdate.h"
#include "tests/support/test_places.h"

using windowlogic::PlaceOffset;
using windowlogic::PlaceOffsetAt;
using windowlogic::StandardOffsetOf;
using timecalc::MakeDate;
using timecalc::MakeTime;
using timecalc::SerialDate;

namespace {

struct Place {
    const char* offset;
    const char* start;
    const char* end;
};

constexpr Place kNewYork{"-300", "FS 04 02", "LS 10 02"};  // 1999: 4 April, 31 October
constexpr Place kChicago{"-360", "FS 04 02", "LS 10 02"};
constexpr Place kSydney{"600", "LS 10 02", "LS 03 02"};    // spans the new year
constexpr Place kTokyo{"540", "NO 00 00", "NO 00 00"};     // no daylight time
constexpr Place kBrokenWithRules{"six hours", "FS 04 02", "LS 10 02"};
constexpr Place kBrokenNoRules{"", "", ""};

constexpr int kHostInTokyo = -540;    // LocalBias: GMT = host time - 9 h
constexpr int kHostInNewYork = 300;   // standard time
constexpr int kHostAtGreenwich = 0;

// The instant at which GMT reads a date and time.
std::int64_t Gmt(int year, int month, int day, int hour, int minute) {
    return timecalc::SecondsOfSerial(MakeDate(year, month, day) + MakeTime(hour, minute, 0));
}

TEST(PlaceOffsetAt, StandardOffsetPlusDaylight) {
    struct Case {
        const char* what;
        Place place;
        std::int64_t gmt;
        int localBias;  // the host's; the place's offset does not depend on it
        std::int16_t zoneBias;
        bool daylight;
    };
    const Case cases[] = {
        {"-360 in daylight time gives -300", kChicago, Gmt(1999, 7, 1, 12, 0), kHostInNewYork,
         -300, true},
        {"-360 in winter stays -360", kChicago, Gmt(1999, 12, 1, 12, 0), kHostInNewYork, -360,
         false},
        // New York's change on 4 April 1999 at 02:00 on its standard clock,
        // 07:00 GMT, seen from New York itself.
        {"New York one minute before its change", kNewYork, Gmt(1999, 4, 4, 6, 59),
         kHostInNewYork, -300, false},
        {"New York at its change", kNewYork, Gmt(1999, 4, 4, 7, 0), kHostInNewYork, -240, true},
        // The same moments seen from Tokyo: the host's clock already reads
        // 15:59 on 4 April, yet New York changes at the same GMT moment.
        {"from Tokyo, one minute before New York's change", kNewYork, Gmt(1999, 4, 4, 6, 59),
         kHostInTokyo, -300, false},
        {"from Tokyo, at New York's change", kNewYork, Gmt(1999, 4, 4, 7, 0), kHostInTokyo, -240,
         true},
        {"from Tokyo, New York's 3 April evening is not yet daylight time", kNewYork,
         Gmt(1999, 4, 4, 0, 30), kHostInTokyo, -300, false},
        // The end, 31 October 1999 at 02:00 New York standard time, 07:00 GMT.
        {"New York one minute before its return", kNewYork, Gmt(1999, 10, 31, 6, 59),
         kHostAtGreenwich, -240, true},
        {"New York at its return", kNewYork, Gmt(1999, 10, 31, 7, 0), kHostAtGreenwich, -300,
         false},
        {"from Tokyo, New York just before its return", kNewYork, Gmt(1999, 10, 31, 6, 59),
         kHostInTokyo, -240, true},
        // Sydney, daylight from the last Sunday of October to the last Sunday
        // of March on its standard clock (600 east).
        {"Sydney in January", kSydney, Gmt(1999, 1, 15, 0, 0), kHostAtGreenwich, 660, true},
        {"Sydney in July", kSydney, Gmt(1999, 7, 15, 0, 0), kHostAtGreenwich, 600, false},
        {"Sydney one minute before its return, 28 March 02:00 standard", kSydney,
         Gmt(1999, 3, 27, 15, 59), kHostInNewYork, 660, true},
        {"Sydney at its return", kSydney, Gmt(1999, 3, 27, 16, 0), kHostInNewYork, 600, false},
        {"Tokyo has no daylight time", kTokyo, Gmt(1999, 7, 1, 0, 0), kHostAtGreenwich, 540,
         false},
        // A record whose offset is not a number counts as offset 0, and its
        // rules are read on GMT.
        {"broken offset without rules", kBrokenNoRules, Gmt(1999, 7, 1, 0, 0), kHostInTokyo, 0,
         false},
        {"broken offset in daylight time", kBrokenWithRules, Gmt(1999, 7, 1, 0, 0), kHostInTokyo,
         60, true},
        {"broken offset, change read on GMT", kBrokenWithRules, Gmt(1999, 4, 4, 1, 59),
         kHostInTokyo, 0, false},
        {"broken offset, change read on GMT", kBrokenWithRules, Gmt(1999, 4, 4, 2, 0),
         kHostInTokyo, 60, true},
    };
    // The record's rules answer whenever the database does not: no database,
    // no zone named, or a zone the database lacks.
    testsupport::FakeZoneDatabase withoutTheZone;
    withoutTheZone.zones["Asia/Tokyo"] = {540, 540, false};
    toolkit::SystemZoneDatabase systemDatabase;
    struct Fallback { const char* what; toolkit::ZoneDatabase* database; const char* zone; };
    const Fallback fallbacks[] = {
        {"no database", nullptr, "America/New_York"},
        {"no zone named", &systemDatabase, ""},
        {"a zone the database lacks", &withoutTheZone, "America/New_York"},
        {"a zone the host does not have", &systemDatabase, "Nowhere/Land"},
        {"a name that is no zone", &systemDatabase, "../../etc/passwd"},
    };
    for (const Fallback& fallback : fallbacks) {
        for (const Case& c : cases) {
            auto table = std::make_unique<locations::ZoneTable>();  // large for the stack
            table->Cell(3, locations::kStandardOffset) = c.place.offset;
            table->Cell(3, locations::kDaylightStart) = c.place.start;
            table->Cell(3, locations::kDaylightEnd) = c.place.end;
            table->Cell(3, locations::kZoneName) = fallback.zone;
            const PlaceOffset offset =
                PlaceOffsetAt(testsupport::PlaceOfRow(*table, 3), c.gmt, fallback.database);
            EXPECT_EQ(offset.zoneBias, c.zoneBias) << c.what << ", " << fallback.what;
            EXPECT_EQ(offset.daylight, c.daylight) << c.what << ", " << fallback.what;
            EXPECT_FALSE(offset.fromDatabase) << c.what << ", " << fallback.what;
            EXPECT_EQ(offset.standardOffset, StandardOffsetOf(testsupport::PlaceOfRow(*table, 3).rules).value_or(0)) << c.what;
        }
    }
}

TEST(PlaceOffsetAt, TheDatabaseAnswersBeforeTheRecord) {
    testsupport::FakeZoneDatabase database;
    database.zones["Australia/Lord_Howe"] = {660, 630, true};
    auto table = std::make_unique<locations::ZoneTable>();
    table->Cell(0, locations::kStandardOffset) = "630";
    table->Cell(0, locations::kDaylightStart) = "NO 00 00";
    table->Cell(0, locations::kDaylightEnd) = "NO 00 00";
    table->Cell(0, locations::kZoneName) = "Australia/Lord_Howe";
    const PlaceOffset offset = PlaceOffsetAt(testsupport::PlaceOfRow(*table, 0), Gmt(2027, 1, 1, 0, 0), &database);
    EXPECT_EQ(offset, (PlaceOffset{660, 630, true, true}));
}

// What the C library says of a place, by the rule of toolkit/zonedatabase.h
// worked out on its own list of periods.
struct Expected {
    long offset;    // minutes east of GMT
    long standard;  // minutes east of GMT
    bool daylight;
};
Expected ExpectedOf(const std::vector<testsupport::CPeriod>& periods, std::size_t i) {
    const long offset = periods[i].offset / 60;
    Expected expected{offset, offset, false};
    std::size_t other = i;
    const bool lastsLong = i + 1 == periods.size() || periods[i + 1].from - periods[i].from >= 400 * 86400;
    if (lastsLong) {
        // the zone's own time
    } else if (i > 0 && periods[i - 1].isDaylight != periods[i].isDaylight) {
        other = i - 1;
    } else if (i + 1 < periods.size() && periods[i + 1].isDaylight != periods[i].isDaylight) {
        other = i + 1;
    }
    if (other == i || periods[other].offset == periods[i].offset) return expected;
    const std::size_t lower = periods[i].offset < periods[other].offset ? i : other;
    const std::size_t higher = lower == i ? other : i;
    const bool shortStay = lower + 1 < periods.size() && periods[lower + 1].from - periods[lower].from < 60 * 86400;
    expected.standard = periods[shortStay ? higher : lower].offset / 60;
    expected.daylight = offset > expected.standard;
    return expected;
}

TEST(PlaceOffsetAt, EveryPlaceEveryQuarterHourOf2026To2028IsTheDatabases) {
    auto table = std::make_unique<locations::ZoneTable>();
    const std::vector<std::string> items =
        locations::ReadLocationFile(testsupport::SourceDir() / "assets" / "maindata.dat", *table);
    ASSERT_GE(items.size(), 200u);
    toolkit::SystemZoneDatabase database;
    const std::int64_t from = testsupport::GmtSeconds(2026, 1, 1), to = testsupport::GmtSeconds(2029, 1, 1);
    long long checked = 0;
    for (int row = 0; row < static_cast<int>(items.size()); ++row) {
        const std::string& zone = table->Cell(row, locations::kZoneName);
        ASSERT_FALSE(zone.empty()) << items[static_cast<std::size_t>(row)];
        testsupport::ScopedTz tz(zone.c_str());
        // From mid-2024 to 2030, so that every period of 2026-2028 has its neighbours.
        const std::vector<testsupport::CPeriod> periods =
            testsupport::CPeriods(testsupport::GmtSeconds(2024, 7, 1), testsupport::GmtSeconds(2030, 7, 1));
        std::size_t i = 0;
        int wrong = 0;
        const windowlogic::Place place = testsupport::PlaceOfRow(*table, row);
        for (std::int64_t t = from; t < to; t += 15 * 60) {
            while (i + 1 < periods.size() && periods[i + 1].from <= t) ++i;
            const Expected expected = ExpectedOf(periods, i);
            const PlaceOffset offset = PlaceOffsetAt(place, t, &database);
            ++checked;
            if (offset.fromDatabase && offset.zoneBias == expected.offset &&
                offset.standardOffset == expected.standard && offset.daylight == expected.daylight)
                continue;
            if (++wrong <= 3) {
                ADD_FAILURE() << items[static_cast<std::size_t>(row)] << " (" << zone << ") at " << t << ": "
                              << offset.zoneBias << "/" << offset.standardOffset << "/" << offset.daylight
                              << (offset.fromDatabase ? "" : " by the record") << ", the C library "
                              << expected.offset << "/" << expected.standard << "/" << expected.daylight;
            }
        }
        EXPECT_EQ(wrong, 0) << zone;
    }
    std::cout << "[ places   ] " << items.size() << " places, " << checked << " quarter hours\n";
}

TEST(PlaceOffsetAt, HowStandardTimeIsToldWhereTheDatabaseFlagMisleads) {
    struct Case {
        const char* zone;
        std::int64_t gmt;
        PlaceOffset offset;
    };
    using testsupport::GmtSeconds;
    const Case cases[] = {
        // The database marks Dublin's winter as daylight time, a negative saving.
        {"Europe/Dublin", GmtSeconds(2026, 1, 15, 12), {0, 0, false, true}},
        {"Europe/Dublin", GmtSeconds(2026, 7, 15, 12), {60, 0, true, true}},
        // Casablanca: standard time all year at +01:00, +00:00 in the Ramadan month.
        {"Africa/Casablanca", GmtSeconds(2026, 1, 15, 12), {60, 60, false, true}},
        {"Africa/Casablanca", GmtSeconds(2026, 3, 1, 12), {0, 60, false, true}},
        {"Australia/Lord_Howe", GmtSeconds(2027, 1, 1, 0), {660, 630, true, true}},
        {"Australia/Lord_Howe", GmtSeconds(2026, 7, 1, 0), {630, 630, false, true}},
        {"Antarctica/Troll", GmtSeconds(2026, 7, 1, 0), {120, 0, true, true}},
        {"Antarctica/Troll", GmtSeconds(2026, 12, 1, 0), {0, 0, false, true}},
        {"Pacific/Kiritimati", GmtSeconds(2026, 7, 1, 0), {840, 840, false, true}},
    };
    toolkit::SystemZoneDatabase database;
    for (const Case& c : cases) {
        auto table = std::make_unique<locations::ZoneTable>();
        table->Cell(0, locations::kStandardOffset) = "0";
        table->Cell(0, locations::kZoneName) = c.zone;
        const PlaceOffset offset = PlaceOffsetAt(testsupport::PlaceOfRow(*table, 0), c.gmt, &database);
        EXPECT_EQ(offset, c.offset) << c.zone << " at " << c.gmt << ": " << offset.zoneBias << "/"
                                    << offset.standardOffset << "/" << offset.daylight;
    }
}

TEST(StandardOffsetOf, StrictInteger) {
    struct Case {
        const char* text;
        std::optional<std::int16_t> offset;
    };
    const Case cases[] = {
        {"-360", -360}, {"0", 0},  {"330", 330}, {"-210.5", -210}, {"-209.5", -210},
        {"", std::nullopt}, {"abc", std::nullopt}, {"-360x", std::nullopt},
        {"40000", std::nullopt},
    };
    for (const Case& c : cases) {
        auto table = std::make_unique<locations::ZoneTable>();
        table->Cell(0, locations::kStandardOffset) = c.text;
        EXPECT_EQ(StandardOffsetOf(testsupport::PlaceOfRow(*table, 0).rules), c.offset) << '"' << c.text << '"';
    }
}

TEST(PlaceClock, ZoneNowIsTheInstantOnThePlacesClock) {
    // The place's clock from the instant alone, whatever the host's bias.
    auto table = std::make_unique<locations::ZoneTable>();
    const SerialDate day = MakeDate(1999, 7, 1);
    struct Case {
        std::int64_t gmt;
        const char* offset;
        SerialDate zoneNow;
    };
    const Case cases[] = {
        {Gmt(1999, 7, 1, 17, 0), "60", day + MakeTime(18, 0, 0)},
        {Gmt(1999, 7, 1, 17, 0), "-420", day + MakeTime(10, 0, 0)},
        {Gmt(1999, 7, 2, 1, 30), "0", day + 1 + MakeTime(1, 30, 0)},
        {Gmt(1999, 6, 30, 14, 30), "-600", day - 1 + MakeTime(4, 30, 0)},   // the day before
        {Gmt(1999, 7, 1, 23, 59) + 59, "1", day + 1 + MakeTime(0, 0, 59)},
        {Gmt(1999, 12, 31, 23, 59) + 59, "840", MakeDate(2000, 1, 1) + MakeTime(13, 59, 59)},  // across the date line
        {Gmt(1999, 12, 31, 23, 59) + 59, "-660", MakeDate(1999, 12, 31) + MakeTime(12, 59, 59)},
    };
    for (const Case& c : cases) {
        table->Cell(0, locations::kStandardOffset) = c.offset;
        table->Cell(0, locations::kDaylightStart) = "NO 00 00";
        table->Cell(0, locations::kDaylightEnd) = "NO 00 00";
        const windowlogic::Place place = testsupport::PlaceOfRow(*table, 0);
        const windowlogic::PlaceClock clock = windowlogic::PlaceClockAt(&place, c.gmt, nullptr);
        EXPECT_EQ(timecalc::SecondsOfSerial(clock.ZoneNow()), timecalc::SecondsOfSerial(c.zoneNow)) << c.offset;
        EXPECT_EQ(clock.standardText, c.offset);
        EXPECT_EQ(clock.DaylightCaption(testsupport::EnglishWords()), "Standard Time");
    }
    // No place selected: GMT, offset 0.
    const windowlogic::PlaceClock gmt = windowlogic::PlaceClockAt(nullptr, Gmt(1999, 7, 1, 17, 0), nullptr);
    EXPECT_EQ(gmt.offset.zoneBias, 0);
    EXPECT_EQ(timecalc::SecondsOfSerial(gmt.ZoneNow()), Gmt(1999, 7, 1, 17, 0));
}

}  // namespace
