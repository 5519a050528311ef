#include <gtest/gtest.h>

#include <cmath>

#include "timecalc/clock.h"
#include "timecalc/serialdate.h"

using namespace timecalc;

TEST(MakeDate, NormalisesMonthsAndDays) {
    struct Case { int y, m, d; int ey, em, ed; };
    const Case cases[] = {
        {1999, 13, 0, 1999, 12, 31},  // last day of December through month 13
        {1999, 3, 0, 1999, 2, 28},
        {2000, 3, 0, 2000, 2, 29},
        {1999, 0, 1, 1998, 12, 1},
        {1999, -11, 1, 1998, 1, 1},
        {1999, -12, 1, 1997, 12, 1},
        {1999, 25, 1, 2001, 1, 1},
        {1999, 1, 32, 1999, 2, 1},
        {1899, 12, 30, 1899, 12, 30},
    };
    for (const Case& c : cases) {
        const SerialDate d = MakeDate(c.y, c.m, c.d);
        EXPECT_EQ(YearOf(d), c.ey) << c.y << "/" << c.m << "/" << c.d;
        EXPECT_EQ(MonthOf(d), c.em) << c.y << "/" << c.m << "/" << c.d;
        EXPECT_EQ(DayOf(d), c.ed) << c.y << "/" << c.m << "/" << c.d;
    }
    EXPECT_EQ(MakeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(MakeDate(1999, 12, 31), 36525.0);
}

TEST(MakeTime, IsExactAndSigned) {
    EXPECT_DOUBLE_EQ(MakeTime(0, 1500, 0), 1500.0 / 1440.0);
    EXPECT_DOUBLE_EQ(MakeTime(0, -60, 0), -1.0 / 24.0);
    EXPECT_DOUBLE_EQ(MakeTime(12, 0, 0), 0.5);
    EXPECT_EQ(HourOf(MakeTime(0, 1500, 0)), 1);
    EXPECT_EQ(DayOf(MakeTime(0, 1500, 0)), 31);  // one day past 30 December 1899
}

TEST(Fields, WeekdayAndTimeOfDay) {
    EXPECT_EQ(WeekdayOf(MakeDate(1999, 3, 1)), 2);  // a Monday
    EXPECT_EQ(WeekdayOf(0), 7);                     // 30 December 1899 was a Saturday
    EXPECT_EQ(WeekdayOf(MakeDate(2026, 12, 13)), 1);
    const SerialDate t = MakeDate(2026, 7, 4) + MakeTime(18, 5, 59);
    EXPECT_EQ(HourOf(t), 18);
    EXPECT_EQ(MinuteOf(t), 5);
    EXPECT_EQ(SecondOf(t), 59);
    // Rounding to the second carries into the next day.
    EXPECT_EQ(DayOf(MakeDate(2026, 7, 4) + 0.9999999999), 5);
    EXPECT_EQ(HourOf(-0.25), 6);  // negative moments take the fraction's magnitude
}

TEST(Clock, NowReadsTheInstalledClock) {
    FakeClock fake(MakeDate(2026, 3, 8) + MakeTime(1, 59, 30));
    InstallClock(&fake);
    EXPECT_EQ(Now(), fake.HostNow());
    fake.AdvanceSeconds(31);
    EXPECT_EQ(HourOf(Now()), 2);
    EXPECT_EQ(SecondOf(Now()), 1);
    InstallClock(nullptr);
    EXPECT_GT(YearOf(Now()), 2000);
}

TEST(Fields, MomentsBeyondAnyCalendarReadAsDayZero) {
    // Converting such a whole part to an integer would be undefined behaviour.
    for (const SerialDate moment : {1e300, -1e300, 1e11, std::nan("")}) {
        EXPECT_EQ(YearOf(moment), 1899) << moment;
        EXPECT_EQ(DayOf(moment), 30) << moment;
        EXPECT_EQ(HourOf(moment), 0) << moment;
        EXPECT_EQ(WeekdayOf(moment), 7) << moment;
    }
}
