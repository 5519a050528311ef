#include <gtest/gtest.h>

#include <cmath>

#include "timecalc/hostreading.h"
#include "timecalc/instant.h"
#include "timecalc/serialdate.h"

using namespace timecalc;

namespace {

// Seconds since 1970 of a GMT date and hour, from the calendar alone.
std::int64_t MakeInstant(int year, unsigned month, unsigned day, int hour) {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * kSecondsPerHour;
}

}  // namespace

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

TEST(LocalSeconds, MeetSerialDatesAtEdgesOfTheCalendar) {
    struct Case {
        std::int64_t seconds;
        SerialDate moment;
    };
    const Case cases[] = {
        {0, MakeDate(1970, 1, 1)},
        {-1, MakeDate(1969, 12, 31) + MakeTime(23, 59, 59)},
        {951782400, MakeDate(2000, 2, 29)},                                // a leap day of a century
        {1798761599, MakeDate(2026, 12, 31) + MakeTime(23, 59, 59)},       // the last second of a year
        {1798761600, MakeDate(2027, 1, 1)},                                // and the first of the next
        {4102444800LL + 86399, MakeDate(2100, 1, 1) + MakeTime(23, 59, 59)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SecondsOfSerial(c.moment), c.seconds) << c.seconds;
        EXPECT_EQ(SecondsOfSerial(SerialOfSeconds(c.seconds)), c.seconds) << c.seconds;
        EXPECT_EQ(SecondOf(SerialOfSeconds(c.seconds)), SecondOf(c.moment)) << c.seconds;
        EXPECT_EQ(DayOf(SerialOfSeconds(c.seconds)), DayOf(c.moment)) << c.seconds;
    }
    // Moments that are no date read as 0 rather than overflow.
    EXPECT_EQ(SecondsOfSerial(1e300), 0);
    EXPECT_EQ(SecondsOfSerial(std::nan("")), 0);
}

TEST(HostReading, HostTimePlusBiasIsTheInstant) {
    // 13 March 2027 22:00 EST is 14 March 03:00 GMT.
    const HostReading reading{MakeInstant(2027, 3, 14, 3), 300};
    EXPECT_EQ(SecondsOfSerial(reading.HostNow()), SecondsOfSerial(MakeDate(2027, 3, 13) + MakeTime(22, 0, 0)));
    EXPECT_EQ(SecondsOfSerial(reading.GmtNow()), reading.gmtSeconds);
    EXPECT_EQ(reading.HostSeconds() + 60 * reading.localBias, reading.gmtSeconds);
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
