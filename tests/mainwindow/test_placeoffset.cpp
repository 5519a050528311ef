// A place's present offset: its standard offset plus the hour of daylight
// time, with the daylight rules read on the place's own standard clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "locations/zonetable.h"
#include "mainwindow/placeoffset.h"
#include "timecalc/serialdate.h"

using mainwindow::PlaceOffset;
using mainwindow::PlaceOffsetAt;
using mainwindow::StandardOffsetOf;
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

// The host's local moment when GMT reads gmt.
SerialDate HostNowAt(SerialDate gmt, int localBias) { return gmt - MakeTime(0, localBias, 0); }

SerialDate Gmt(int year, int month, int day, int hour, int minute) {
    return MakeDate(year, month, day) + MakeTime(hour, minute, 0);
}

TEST(PlaceOffsetAt, StandardOffsetPlusDaylight) {
    struct Case {
        const char* what;
        Place place;
        SerialDate gmt;
        int localBias;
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
    for (const Case& c : cases) {
        auto table = std::make_unique<locations::ZoneTable>();  // large for the stack
        table->Cell(3, locations::kStandardOffset) = c.place.offset;
        table->Cell(3, locations::kDaylightStart) = c.place.start;
        table->Cell(3, locations::kDaylightEnd) = c.place.end;
        const PlaceOffset offset = PlaceOffsetAt(*table, 3, HostNowAt(c.gmt, c.localBias), c.localBias);
        EXPECT_EQ(offset.zoneBias, c.zoneBias) << c.what;
        EXPECT_EQ(offset.daylight, c.daylight) << c.what;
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
        EXPECT_EQ(StandardOffsetOf(*table, 0), c.offset) << '"' << c.text << '"';
    }
}

}  // namespace
