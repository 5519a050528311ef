// The sun's times as the window writes them, the marker's position, and the
// place's civil day across changes of its clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "tests/support/english_words.h"
#include "locations/zonetable.h"
#include "windowlogic/suntimestext.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"
#include "tests/support/test_places.h"

namespace windowlogic {
// Sits in windowlogic so gtest finds it by argument-dependent lookup when a CivilDaySpan
// comparison fails; the span prints half-open, its end not part of the day.
void PrintTo(const CivilDaySpan& day, std::ostream* out) { *out << "[" << day.start << ", " << day.end << ")"; }
}  // namespace windowlogic

namespace {

using windowlogic::CivilDayOf;
using windowlogic::CivilDaySpan;
using windowlogic::SunTimesText;
using timecalc::SunTimes;
using Kind = timecalc::SunTimes::Kind;

constexpr std::int64_t kHour = timecalc::kSecondsPerHour;

// GMT seconds of a date and time on GMT.
std::int64_t Gmt(int year, unsigned month, unsigned day, int hour, int minute, int second = 0) {
    // For example, 10 April 2026 07:12 adds 7 * 3600 + 12 * 60 = 25920 seconds to that day's
    // start.
    return timecalc::DaysFromCivil(year, month, day) * timecalc::kSecondsPerDay + hour * kHour + minute * 60 + second;
}

// A clock at `before` minutes east until `change`, at `after` from then on.
timecalc::OffsetAt Clock(int before, std::int64_t change = std::numeric_limits<std::int64_t>::max(), int after = 0) {
    // The instant equal to `change` already reads `after`; with the default `change` every instant
    // below the largest value reads `before`.
    return [=](std::int64_t instant) { return instant < change ? before : after; };
}

struct TextCase {
    const char* name;
    SunTimes times;
    timecalc::OffsetAt offsets;
    const char* twelveHour;
    const char* twentyFourHour;
};

// Midnight GMT starting 10 April 2026, the day every row of the table builds on.
const std::int64_t kDay = Gmt(2026, 4, 10, 0, 0);

// ClockChangesBetween: sunrise at 06:00 GMT is before the noon change, so 06:00 - 5 h = 01:00;
// sunset at 18:00 GMT is after it, so 18:00 - 4 h = 14:00. Rounded: 06:00:29 goes down to 06:00
// and 23:59:30 goes up to 00:00. RoundedUp: 06:00:30 goes up to 06:01.
const TextCase kTextCases[] = {
    {"RiseAndSet", {Kind::RiseAndSet, kDay + 7 * kHour + 12 * 60, kDay + 16 * kHour + 48 * 60}, Clock(0),
     "Sunrise 07:12 am \xC2\xB7 Sunset 04:48 pm", "Sunrise 07:12 \xC2\xB7 Sunset 16:48"},
    // Shown on the place's clock: 05:12 and 14:48 GMT at two hours east.
    {"PlaceClock", {Kind::RiseAndSet, kDay + 5 * kHour + 12 * 60, kDay + 14 * kHour + 48 * 60}, Clock(120),
     "Sunrise 07:12 am \xC2\xB7 Sunset 04:48 pm", "Sunrise 07:12 \xC2\xB7 Sunset 16:48"},
    // Each on the clock of its own moment: the clock goes forward an hour at noon.
    {"ClockChangesBetween", {Kind::RiseAndSet, kDay + 6 * kHour, kDay + 18 * kHour},
     Clock(-300, kDay + 12 * kHour, -240),
     "Sunrise 01:00 am \xC2\xB7 Sunset 02:00 pm", "Sunrise 01:00 \xC2\xB7 Sunset 14:00"},
    // To the nearest minute; a sunset of 23:59:30 shows as the next midnight.
    {"Rounded", {Kind::RiseAndSet, kDay + 6 * kHour + 29, kDay + 24 * kHour - 30}, Clock(0),
     "Sunrise 06:00 am \xC2\xB7 Sunset 12:00 am", "Sunrise 06:00 \xC2\xB7 Sunset 00:00"},
    {"RoundedUp", {Kind::RiseAndSet, kDay + 6 * kHour + 30, kDay + 20 * kHour + 59}, Clock(0),
     "Sunrise 06:01 am \xC2\xB7 Sunset 08:01 pm", "Sunrise 06:01 \xC2\xB7 Sunset 20:01"},
    {"RiseOnly", {Kind::RiseOnly, kDay + 43 * 60, 0}, Clock(0), "Sunrise 12:43 am \xC2\xB7 No sunset",
     "Sunrise 00:43 \xC2\xB7 No sunset"},
    {"UpAllDay", {Kind::UpAllDay, 0, 0}, Clock(0), "Sun up all day", "Sun up all day"},
    {"DownAllDay", {Kind::DownAllDay, 0, 0}, Clock(0), "Sun down all day", "Sun down all day"},
};

// Prints only the case's name, so a failing parameter is reported by name.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class SunTimesTextTable : public testing::TestWithParam<TextCase> {};

TEST_P(SunTimesTextTable, InBothPatterns) {
    const TextCase& c = GetParam();
    EXPECT_EQ(SunTimesText(c.times, c.offsets, timecalc::kTime12, testsupport::EnglishWords()), c.twelveHour);
    EXPECT_EQ(SunTimesText(c.times, c.offsets, timecalc::kTime24, testsupport::EnglishWords()), c.twentyFourHour);
}

// The generator turns each case's name into the test's suffix, so every name in the table must be
// distinct and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Kinds, SunTimesTextTable, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The expected values fit 0.6 degrees of longitude and 0.5 of latitude per pixel. For example, x
// 300 is 49 px east of 251, so -21.9 + 29.4 = 7.5, and y 300.5 is 300.5 px below the top's 84, so
// 84 - 150.25 = -66.25. Spaces around a number are accepted, but an x of 0, an empty text or
// trailing words give no position.
TEST(PlacePosition, FromTheMapTextsThroughTheProjection) {
    struct Case {
        const char* x;
        const char* y;
        bool found;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {"251", "39", true, 64.5, -21.9},   // Reykjavik
        {"518", "237", true, -34.5, 138.3}, // Adelaide
        {"599", "0", true, 84, 186.9},      // the map's edges, east past 180
        {" 300 ", "300.5", true, -66.25, 7.5},
        {"0", "39", false, 0, 0},           // no marker
        {"251", "", false, 0, 0},
        {"x251", "39", false, 0, 0},
        {"251", "39 north", false, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh table for each case, so no cell from the case before can give a position.
        locations::ZoneTable table;
        table.Cell(3, locations::kMapX) = c.x;
        table.Cell(3, locations::kMapY) = c.y;
        const auto position = testsupport::PlaceOfRow(table, 3).position;
        ASSERT_EQ(position.has_value(), c.found) << c.x << "," << c.y;
        if (!position) continue;
        EXPECT_NEAR(position->latitude, c.latitude, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(position->longitude, c.longitude, 1e-9) << c.x << "," << c.y;
    }
}

// ShortDay: midnight EST is 05:00 GMT on the 14th and the next midnight, now EDT, is 04:00 GMT on
// the 15th, a 23-hour day. West: 03:00 GMT at 9.5 h west is 17:30 on 20 June, so that day starts
// at 09:30 GMT.
TEST(CivilDay, MidnightToMidnightOnThePlaceClock) {
    // New York, 2027: EST (-300) until 14 March 07:00 GMT, when 02:00 EST
    // becomes 03:00 EDT (-240).
    const std::int64_t spring = Gmt(2027, 3, 14, 7, 0);
    const auto newYork = Clock(-300, spring, -240);
    // A clock that skips its midnight: 23:59:59 is followed by 01:00.
    const std::int64_t skip = Gmt(2026, 3, 29, 0, 0);
    // At `skip` the clock jumps from 0 to +60, so local midnight of the 29th never happens. The
    // 28th ends at `skip`, and the 29th starts there, shown as 01:00, running to 23:00 GMT, the
    // next midnight at +60.
    const auto skipping = Clock(0, skip, 60);
    struct Case {
        const char* name;
        timecalc::OffsetAt offsets;
        std::int64_t instant;
        CivilDaySpan day;
    };
    const Case cases[] = {
        {"Gmt", Clock(0), Gmt(2026, 6, 21, 12, 0), {Gmt(2026, 6, 21, 0, 0), Gmt(2026, 6, 22, 0, 0)}},
        {"FirstSecond", Clock(0), Gmt(2026, 6, 21, 0, 0), {Gmt(2026, 6, 21, 0, 0), Gmt(2026, 6, 22, 0, 0)}},
        {"LastSecond", Clock(0), Gmt(2026, 6, 21, 23, 59, 59), {Gmt(2026, 6, 21, 0, 0), Gmt(2026, 6, 22, 0, 0)}},
        {"East", Clock(600), Gmt(2026, 6, 21, 15, 0), {Gmt(2026, 6, 21, 14, 0), Gmt(2026, 6, 22, 14, 0)}},
        {"West", Clock(-570), Gmt(2026, 6, 21, 3, 0), {Gmt(2026, 6, 20, 9, 30), Gmt(2026, 6, 21, 9, 30)}},
        {"ShortDay", newYork, Gmt(2027, 3, 14, 12, 0), {Gmt(2027, 3, 14, 5, 0), Gmt(2027, 3, 15, 4, 0)}},
        {"BeforeSkippedMidnight", skipping, skip - 1, {Gmt(2026, 3, 28, 0, 0), skip}},
        {"AfterSkippedMidnight", skipping, skip, {skip, Gmt(2026, 3, 29, 23, 0)}},
    };
    // Needs CivilDaySpan's operator== and prints through the PrintTo above on failure.
    for (const Case& c : cases) EXPECT_EQ(CivilDayOf(c.offsets, c.instant), c.day) << c.name;
}

TEST(SunTimesForDay, AtThePositionOnThePlaceDay) {
    const windowlogic::GeoPoint reykjavik{64.5, -21.9};
    const auto gmt = Clock(0);
    const std::int64_t day = Gmt(2026, 6, 21, 0, 0);
    // The day's first second, its noon and its last second must all give the same day's sun times.
    for (const std::int64_t instant : {day, day + 12 * kHour, day + 24 * kHour - 1}) {
        const timecalc::SunTimes times = windowlogic::SunTimesForDay(reykjavik, gmt, instant);
        EXPECT_EQ(times, timecalc::SunTimesOf(64.5, -21.9, day, day + 24 * kHour));
        // Reykjavik at midsummer: the sunset after midnight.
        EXPECT_EQ(SunTimesText(times, gmt, timecalc::kTime24, testsupport::EnglishWords()).substr(0, 8), "Sunrise ");
        // At midsummer in Reykjavik the sunset comes after the day's end, yet the text still
        // begins with a sunrise.
        EXPECT_GT(times.sunset, day + 24 * kHour);
    }
}

}  // namespace
