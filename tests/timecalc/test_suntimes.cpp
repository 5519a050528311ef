// Sunrise and sunset against almanac values for a few places and days, the
// polar seasons, and the edges of the search; the sun's position from whole
// seconds. The full comparison with an independent ephemeris, place by place,
// is check_suntimes.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "timecalc/instant.h"
#include "timecalc/sunposition.h"
#include "timecalc/suntimes.h"

namespace {

using timecalc::kSecondsPerDay;
using timecalc::kSecondsPerMinute;
using timecalc::SunTimes;
using timecalc::SunTimesOf;
using Kind = timecalc::SunTimes::Kind;

struct Day {
    int year;
    unsigned month;
    unsigned day;
    int offset;  // minutes east of GMT, the place's clock on that day
    std::int64_t Start() const {
        return timecalc::DaysFromCivil(year, month, day) * kSecondsPerDay - offset * kSecondsPerMinute;
    }
    std::int64_t End() const { return Start() + kSecondsPerDay; }
};

// Minutes from the day's midnight on the place's clock, rounded.
std::int64_t LocalMinutes(std::int64_t instant, const Day& day) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(instant - day.Start()) / 60.0));
}

struct Case {
    const char* name;
    double latitude;
    double longitude;
    Day day;
    Kind kind;
    int sunrise;  // minutes from the day's midnight on the place's clock; -1: none
    int sunset;   // the same, past 1440 on the next day; -1: none
};

constexpr int HM(int hours, int minutes) { return hours * 60 + minutes; }

// Almanac times to the minute (upper limb on the horizon, standard refraction).
const Case kCases[] = {
    {"EquatorMarchEquinox", 0, 0, {2026, 3, 20, 0}, Kind::RiseAndSet, HM(6, 4), HM(18, 11)},
    {"LondonDecemberSolstice", 51.5, 0, {2026, 12, 21, 0}, Kind::RiseAndSet, HM(8, 3), HM(15, 53)},
    {"SydneyDecemberSolstice", -33.9, 151.2, {2026, 12, 21, 600}, Kind::RiseAndSet, HM(4, 41), HM(19, 6)},
    // The sun sets after midnight, and is still up from the day before at
    // the day's start: the day's sunrise is the morning one.
    {"ReykjavikJuneSolstice", 64.15, -21.94, {2026, 6, 21, 0}, Kind::RiseAndSet, HM(2, 55), HM(24, 4)},
    // The first day of the midnight sun at 70 N.
    {"NorthCapeMidnightSunBegins", 70, 25, {2026, 5, 16, 120}, Kind::RiseOnly, HM(0, 43), -1},
    {"SvalbardJune", 80, 15, {2026, 6, 21, 60}, Kind::UpAllDay, -1, -1},
    {"SvalbardDecember", 80, 15, {2026, 12, 21, 60}, Kind::DownAllDay, -1, -1},
    {"AntarcticDecember", -80, 0, {2026, 12, 21, 0}, Kind::UpAllDay, -1, -1},
    {"AntarcticJune", -80, 0, {2026, 6, 21, 0}, Kind::DownAllDay, -1, -1},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SunTimesTable : public testing::TestWithParam<Case> {};

TEST_P(SunTimesTable, AgreesWithTheAlmanacToTwoMinutes) {
    const Case& c = GetParam();
    const SunTimes times = SunTimesOf(c.latitude, c.longitude, c.day.Start(), c.day.End());
    ASSERT_EQ(times.kind, c.kind);
    if (c.sunrise >= 0) {
        EXPECT_NEAR(LocalMinutes(times.sunrise, c.day), c.sunrise, 2);
    } else {
        EXPECT_EQ(times.sunrise, 0);
    }
    if (c.sunset >= 0) {
        EXPECT_NEAR(LocalMinutes(times.sunset, c.day), c.sunset, 2);
    } else {
        EXPECT_EQ(times.sunset, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SunTimesTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

double Altitude(double latitude, double longitude, std::int64_t instant) {
    return timecalc::SunAltitude(timecalc::SunPositionAt(instant), latitude, longitude);
}

TEST(SunTimes, EquinoxDayAtTheEquatorIsTwelveHoursSevenMinutes) {
    for (const double longitude : {-150.0, -60.0, 0.0, 45.0, 120.0}) {
        const Day day{2026, 3, 20, static_cast<int>(std::lround(longitude * 4))};
        const SunTimes times = SunTimesOf(0, longitude, day.Start(), day.End());
        ASSERT_EQ(times.kind, Kind::RiseAndSet) << longitude;
        EXPECT_NEAR(static_cast<double>(times.sunset - times.sunrise) / 60, 12 * 60 + 7, 1.5) << longitude;
    }
}

TEST(SunTimes, FoundToTheSecond) {
    for (const Case& c : kCases) {
        const SunTimes times = SunTimesOf(c.latitude, c.longitude, c.day.Start(), c.day.End());
        if (times.kind == Kind::RiseAndSet || times.kind == Kind::RiseOnly) {
            EXPECT_LT(Altitude(c.latitude, c.longitude, times.sunrise - 1), timecalc::kSunriseAltitude) << c.name;
            EXPECT_GE(Altitude(c.latitude, c.longitude, times.sunrise), timecalc::kSunriseAltitude) << c.name;
        }
        if (times.kind == Kind::RiseAndSet) {
            EXPECT_GE(Altitude(c.latitude, c.longitude, times.sunset - 1), timecalc::kSunriseAltitude) << c.name;
            EXPECT_LT(Altitude(c.latitude, c.longitude, times.sunset), timecalc::kSunriseAltitude) << c.name;
        }
    }
}

TEST(SunTimes, TheDaySpanIsHalfOpen) {
    const Day day{2026, 3, 20, 0};
    const SunTimes times = SunTimesOf(0, 0, day.Start(), day.End());
    ASSERT_EQ(times.kind, Kind::RiseAndSet);
    // A day that begins at the sunrise has it; one that ends there does not.
    EXPECT_EQ(SunTimesOf(0, 0, times.sunrise, times.sunrise + kSecondsPerDay), times);
    const SunTimes before = SunTimesOf(0, 0, times.sunrise - 3600, times.sunrise);
    EXPECT_EQ(before.kind, Kind::DownAllDay);
    // A day that begins just after it sees the next morning's.
    const SunTimes after = SunTimesOf(0, 0, times.sunrise + 1, times.sunrise + 1 + kSecondsPerDay);
    ASSERT_EQ(after.kind, Kind::RiseAndSet);
    EXPECT_NEAR(static_cast<double>(after.sunrise - times.sunrise), kSecondsPerDay, 120);
}

TEST(SunTimes, SpansWithoutADayAndPlacesWithoutAPosition) {
    const Day day{2026, 3, 20, 0};
    const std::int64_t noon = day.Start() + kSecondsPerDay / 2;
    const std::int64_t midnight = day.Start();
    EXPECT_EQ(SunTimesOf(0, 0, noon, noon).kind, Kind::UpAllDay);
    EXPECT_EQ(SunTimesOf(0, 0, midnight, midnight - kSecondsPerDay).kind, Kind::DownAllDay);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SunTimesOf(nan, 0, day.Start(), day.End()), SunTimes{});
    EXPECT_EQ(SunTimesOf(0, std::numeric_limits<double>::infinity(), day.Start(), day.End()), SunTimes{});
    // A span of many years is cut to two days; far instants do not overflow.
    const std::int64_t far = std::numeric_limits<std::int64_t>::max();
    const SunTimes cut = SunTimesOf(0, 0, day.Start(), far);
    ASSERT_EQ(cut.kind, Kind::RiseAndSet);
    EXPECT_EQ(cut, SunTimesOf(0, 0, day.Start(), day.End()));
    for (const std::int64_t start : {-far, far - 5}) {
        const SunTimes times = SunTimesOf(0, 0, start, far);
        EXPECT_TRUE(times.kind != Kind::RiseOnly) << start;
    }
}

// The almanac's sun, and the instant counted in whole seconds: the sun of one
// second is the sun of the next but for the Earth's turn through that second
// (1/240 degree), at midnight GMT and before 1970 alike, and no instant
// overflows.
TEST(SunPosition, TheAlmanacsSunToTheSecond) {
    using timecalc::SunPosition;
    using timecalc::SunPositionAt;
    // The June solstice of 2026, 12:00 GMT: the sun crosses the Greenwich
    // meridian at 12:01:50, so it stands over 0.46 E. 3 November 2026, 12:00
    // GMT, near the year's largest equation of time: the sun is 16.4 minutes
    // ahead, over 4.11 W.
    const SunPosition june = SunPositionAt(timecalc::DaysFromCivil(2026, 6, 21) * kSecondsPerDay + 12 * 3600);
    EXPECT_NEAR(june.declination, 23.44, 0.01);
    EXPECT_NEAR(june.equationOfTime, -1.8, 0.1);
    EXPECT_NEAR(june.subsolarLongitude, 0.46, 0.01);
    const SunPosition november = SunPositionAt(timecalc::DaysFromCivil(2026, 11, 3) * kSecondsPerDay + 12 * 3600);
    EXPECT_NEAR(november.declination, -15.15, 0.01);
    EXPECT_NEAR(november.equationOfTime, 16.4, 0.1);
    EXPECT_NEAR(november.subsolarLongitude, -4.11, 0.01);

    const std::int64_t seconds[] = {
        timecalc::DaysFromCivil(1900, 1, 1) * kSecondsPerDay,
        timecalc::DaysFromCivil(1969, 7, 21) * kSecondsPerDay,
        timecalc::DaysFromCivil(1969, 7, 20) * kSecondsPerDay + 20 * 3600 + 17 * 60 + 40,
        0,
        1,
        timecalc::DaysFromCivil(2000, 1, 1) * kSecondsPerDay + 12 * 3600,  // J2000.0
        timecalc::DaysFromCivil(2099, 12, 31) * kSecondsPerDay + kSecondsPerDay - 1,
    };
    for (const std::int64_t t : seconds) {
        const SunPosition before = SunPositionAt(t - 1);
        const SunPosition after = SunPositionAt(t);
        EXPECT_NEAR(std::remainder(before.subsolarLongitude - after.subsolarLongitude, 360.0), 1.0 / 240, 1e-5) << t;
        EXPECT_NEAR(before.declination, after.declination, 1e-5) << t;
        EXPECT_NEAR(before.equationOfTime, after.equationOfTime, 1e-5) << t;
    }
    // Any instant is taken without overflow (the sanitizer build traps one).
    for (const std::int64_t far : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        const SunPosition sun = SunPositionAt(far);
        EXPECT_TRUE(std::isfinite(sun.declination) && std::isfinite(sun.subsolarLongitude)) << far;
    }
}

}  // namespace
