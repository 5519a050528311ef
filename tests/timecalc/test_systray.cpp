// The host-bias arithmetic on given zone records and the places' daylight
// rules, at a given host moment.
#include <gtest/gtest.h>

#include <string>

#include "timecalc/serialdate.h"
#include "timecalc/systray.h"

using namespace timecalc;

namespace {

SerialDate At(int year, int month, int day, int hour = 0, int minute = 0) {
    return MakeDate(year, month, day) + MakeTime(hour, minute, 0);
}

std::string Show(SerialDate moment) {
    return std::to_string(YearOf(moment)) + "-" + std::to_string(MonthOf(moment)) + "-" +
           std::to_string(DayOf(moment)) + " " + std::to_string(HourOf(moment)) + ":" +
           std::to_string(MinuteOf(moment));
}

// Day-of-week rule: month [1:12], weekday [0:6] (Sunday == 0),
// occurrence [1:5] (5 == last), hour [0:23].
SYSTEMTIME Rule(int month, int weekday, int occurrence, int hour) {
    SYSTEMTIME rule{};
    rule.wMonth = static_cast<std::uint16_t>(month);
    rule.wDayOfWeek = static_cast<std::uint16_t>(weekday);
    rule.wDay = static_cast<std::uint16_t>(occurrence);
    rule.wHour = static_cast<std::uint16_t>(hour);
    return rule;
}

TIME_ZONE_INFORMATION Zone(int bias, SYSTEMTIME daylightDate, SYSTEMTIME standardDate) {
    TIME_ZONE_INFORMATION zone{};
    zone.Bias = bias;
    zone.DaylightDate = daylightDate;
    zone.StandardDate = standardDate;
    zone.StandardBias = 0;
    zone.DaylightBias = -60;
    return zone;
}

// Chicago under the 1998 US rule: first Sunday of April 02:00 to the last
// Sunday of October 02:00.
const TIME_ZONE_INFORMATION kChicago1998 = Zone(360, Rule(4, 0, 1, 2), Rule(10, 0, 5, 2));
// Sydney in 1999: last Sunday of October 02:00 to the last Sunday of March 03:00.
const TIME_ZONE_INFORMATION kSydney1999 = Zone(-600, Rule(10, 0, 5, 2), Rule(3, 0, 5, 3));
// London in 1999: last Sunday of March 01:00 to the last Sunday of October 02:00.
const TIME_ZONE_INFORMATION kLondon1999 = Zone(0, Rule(3, 0, 5, 1), Rule(10, 0, 5, 2));
// Kolkata: no daylight time.
const TIME_ZONE_INFORMATION kKolkata = Zone(-330, SYSTEMTIME{}, SYSTEMTIME{});

// Chicago's 1999 changes in the absolute form: 4 April 02:00 to 31 October 02:00.
TIME_ZONE_INFORMATION Chicago1999Absolute() {
    TIME_ZONE_INFORMATION zone = Zone(360, Rule(4, 0, 4, 2), Rule(10, 0, 31, 2));
    zone.DaylightDate.wYear = 1999;
    zone.StandardDate.wYear = 1999;
    return zone;
}

class SystrayClock : public ::testing::Test {
protected:
    static std::int16_t BiasAt(const TIME_ZONE_INFORMATION& zone, SerialDate hostNow) {
        return GetLocalBias(zone, hostNow);
    }
};

}  // namespace

TEST(SystemRuleDate, FindsTheOccurrenceInTheReferenceYear) {
    struct Case { const char* what; SYSTEMTIME rule; SerialDate reference; SerialDate expected; };
    const Case cases[] = {
        {"US 1998 start, first Sunday of April", Rule(4, 0, 1, 2), At(1998, 7, 1), At(1998, 4, 5, 2)},
        {"US 1998 end, last Sunday of October", Rule(10, 0, 5, 2), At(1998, 7, 1), At(1998, 10, 25, 2)},
        {"occurrence 5, four Sundays in March 1999", Rule(3, 0, 5, 2), At(1999, 1, 15), At(1999, 3, 28, 2)},
        {"occurrence 5, five Sundays in May 1999", Rule(5, 0, 5, 0), At(1999, 1, 15), At(1999, 5, 30)},
        {"occurrence 4 in March 1999", Rule(3, 0, 4, 3), At(1999, 12, 31, 23), At(1999, 3, 28, 3)},
        {"second Saturday of September 2026", Rule(9, 6, 2, 22), At(2026, 1, 1), At(2026, 9, 12, 22)},
        {"first Monday when the 1st is a Monday", Rule(3, 1, 1, 0), At(1999, 6, 1), At(1999, 3, 1)},
        {"Nuuk's last Saturday of March 2026", Rule(3, 6, 5, 22), At(2026, 3, 1), At(2026, 3, 28, 22)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(SystemRuleDate(c.reference, c.rule)), Show(c.expected)) << c.what;
        EXPECT_DOUBLE_EQ(SystemRuleDate(c.reference, c.rule), c.expected) << c.what;
    }
}

TEST(SystemRuleDate, MonthZeroGivesTheReference) {
    const SerialDate reference = At(1999, 7, 1, 12, 34);
    EXPECT_EQ(SystemRuleDate(reference, SYSTEMTIME{}), reference);
}

TEST(SystemRuleDate, RulesOutsideTheirRangesEndAndGiveTheReference) {
    const SerialDate reference = At(1999, 7, 1, 12, 34);
    struct Case { const char* what; SYSTEMTIME rule; };
    const Case cases[] = {
        {"weekday 7", Rule(3, 7, 1, 2)},
        {"weekday 65535", Rule(3, 65535, 1, 2)},
        {"occurrence 0", Rule(3, 0, 0, 2)},
        {"month 13", Rule(13, 0, 1, 2)},
        {"month 65535", Rule(65535, 0, 5, 2)},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemRuleDate(reference, c.rule), reference) << c.what;
    // Occurrences past the fifth are the last, as 5 is.
    EXPECT_EQ(SystemRuleDate(reference, Rule(3, 0, 6, 2)), At(1999, 3, 28, 2));
    EXPECT_EQ(SystemRuleDate(reference, Rule(3, 0, 65535, 2)), At(1999, 3, 28, 2));
    // An hour past the day's end lands on the next day; it needs no search.
    EXPECT_EQ(SystemRuleDate(reference, Rule(3, 0, 5, 25)), At(1999, 3, 29, 1));
}

TEST_F(SystrayClock, LocalBiasThroughTheYear) {
    struct Case { const char* what; const TIME_ZONE_INFORMATION* zone; SerialDate hostNow; int expected; };
    const Case cases[] = {
        {"Chicago 1998, 1 July", &kChicago1998, At(1998, 7, 1), 300},
        {"Chicago 1998, 1 December", &kChicago1998, At(1998, 12, 1), 360},
        {"Chicago 1998, 1 January", &kChicago1998, At(1998, 1, 1), 360},
        {"Sydney 1999, January", &kSydney1999, At(1999, 1, 15, 12), -660},
        {"Sydney 1999, June", &kSydney1999, At(1999, 6, 15, 12), -600},
        {"Sydney 1999, December", &kSydney1999, At(1999, 12, 15, 12), -660},
        {"London 1999, July", &kLondon1999, At(1999, 7, 1, 12), -60},
        {"London 1999, January", &kLondon1999, At(1999, 1, 1, 12), 0},
        {"Kolkata, January", &kKolkata, At(1999, 1, 1, 12), -330},
        {"Kolkata, July", &kKolkata, At(1999, 7, 1, 12), -330},
    };
    for (const Case& c : cases) EXPECT_EQ(BiasAt(*c.zone, c.hostNow), c.expected) << c.what;
}

TEST_F(SystrayClock, ExactChangesAndOneMinuteEitherSide) {
    struct Case { const char* what; const TIME_ZONE_INFORMATION* zone; SerialDate change; int before, at, after; };
    const Case cases[] = {
        // Northern: both exact moments read standard time.
        {"Chicago start 5 Apr 1998 02:00", &kChicago1998, At(1998, 4, 5, 2), 360, 360, 300},
        {"Chicago end 25 Oct 1998 02:00", &kChicago1998, At(1998, 10, 25, 2), 300, 360, 360},
        // Occurrence 5 in a month with four Sundays, as a start rule.
        {"London start 28 Mar 1999 01:00", &kLondon1999, At(1999, 3, 28, 1), 0, 0, -60},
        {"London end 31 Oct 1999 02:00", &kLondon1999, At(1999, 10, 31, 2), -60, 0, 0},
        // Southern: both exact moments read daylight time; occurrence 5 in
        // a month with four Sundays, as an end rule.
        {"Sydney end 28 Mar 1999 03:00", &kSydney1999, At(1999, 3, 28, 3), -660, -660, -600},
        {"Sydney start 31 Oct 1999 02:00", &kSydney1999, At(1999, 10, 31, 2), -600, -660, -660},
    };
    const SerialDate minute = MakeTime(0, 1, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(BiasAt(*c.zone, c.change - minute), c.before) << c.what << ", a minute before";
        EXPECT_EQ(BiasAt(*c.zone, c.change), c.at) << c.what << ", exactly";
        EXPECT_EQ(BiasAt(*c.zone, c.change + minute), c.after) << c.what << ", a minute after";
    }
}

TEST_F(SystrayClock, NoDaylightTimeGivesBiasPlusStandardBias) {
    TIME_ZONE_INFORMATION zone = kKolkata;
    zone.StandardBias = 15;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(BiasAt(zone, At(2026, month, 1, 12)), -315) << month;
    }
    // A record nobody could fill reads as GMT.
    EXPECT_EQ(BiasAt(TIME_ZONE_INFORMATION{}, At(2026, 7, 1, 12)), 0);
}

TEST_F(SystrayClock, AbsoluteFormTakesMonthAndDayInTheYearOfNow) {
    TIME_ZONE_INFORMATION zone = Chicago1999Absolute();
    EXPECT_EQ(BiasAt(zone, At(1999, 4, 4, 1, 59)), 360);
    EXPECT_EQ(BiasAt(zone, At(1999, 4, 4, 2, 1)), 300);
    EXPECT_EQ(BiasAt(zone, At(1999, 10, 31, 1, 59)), 300);
    EXPECT_EQ(BiasAt(zone, At(1999, 10, 31, 2, 1)), 360);
    // wYear is only the form's mark: the same dates serve another year.
    EXPECT_EQ(BiasAt(zone, At(2026, 4, 4, 2, 1)), 300);
    // Minutes are read in this form.
    zone.DaylightDate.wMinute = 30;
    EXPECT_EQ(BiasAt(zone, At(1999, 4, 4, 2, 29)), 360);
    EXPECT_EQ(BiasAt(zone, At(1999, 4, 4, 2, 31)), 300);
}

TEST_F(SystrayClock, RulesOutsideTheirRangesDoNotHangTheBias) {
    TIME_ZONE_INFORMATION zone = kChicago1998;
    zone.DaylightDate.wDayOfWeek = 7;
    zone.StandardDate.wDay = 0;
    EXPECT_EQ(BiasAt(zone, At(1998, 7, 1)), 360);  // both read as no rule: standard time
    zone.DaylightDate = Rule(13, 0, 1, 2);
    zone.StandardDate = Rule(0, 0, 1, 2);
    EXPECT_EQ(BiasAt(zone, At(1998, 7, 1)), 360);
}

TEST_F(SystrayClock, BiasOutsideSixteenBitsGivesZero) {
    TIME_ZONE_INFORMATION zone = kKolkata;
    zone.Bias = 40000;
    EXPECT_EQ(BiasAt(zone, At(2026, 7, 1)), 0);
    zone.Bias = 32767;
    EXPECT_EQ(BiasAt(zone, At(2026, 7, 1)), 32767);
    zone.StandardBias = 1;
    EXPECT_EQ(BiasAt(zone, At(2026, 7, 1)), 0);
}

TEST(GetBaseBias, IsBiasAlone) {
    EXPECT_EQ(GetBaseBias(kChicago1998), 360);
    EXPECT_EQ(GetBaseBias(kSydney1999), -600);
    EXPECT_EQ(GetBaseBias(TIME_ZONE_INFORMATION{}), 0);
}

TEST(GmtTexts, ShiftByTheOffsetAtTheMoment) {
    struct Case { const char* what; const TIME_ZONE_INFORMATION* zone; const char* local; const char* gmt; };
    const Case cases[] = {
        // 36342 is 1 July 1999, 36495 is 1 December 1999.
        {"Chicago rule, July", &kChicago1998, "36342.5", "36342.7083333"},
        {"Chicago rule, December", &kChicago1998, "36495.5", "36495.75"},
        {"Sydney, January", &kSydney1999, "36175.5", "36175.0416667"},
        {"Sydney, June", &kSydney1999, "36326.5", "36326.0833333"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalToGmtText(*c.zone, c.local), c.gmt) << c.what;
        EXPECT_EQ(GmtToLocalText(*c.zone, c.gmt), c.local) << c.what;
    }
}

TEST(GmtTexts, ExactChangesReadAsGetLocalBiasReadsThem) {
    // Sydney's end, 28 March 1999 03:00 (36247.125): a southern zone reads
    // daylight time at the exact moment and standard time a minute later.
    EXPECT_EQ(LocalToGmtText(kSydney1999, "36247.125"), "36246.6666667");
    EXPECT_EQ(LocalToGmtText(kSydney1999, "36247.1256944"), "36246.7090277");
    // Chicago's end, 25 October 1998 02:00: 36093.0833333 falls a moment
    // before it, 36093.0840278 a minute after.
    EXPECT_EQ(LocalToGmtText(kChicago1998, "36093.0833333"), "36093.2916666");
    EXPECT_EQ(LocalToGmtText(kChicago1998, "36093.0840278"), "36093.3340278");
}

TEST(GmtTexts, NoDaylightTimeUsesBiasAlone) {
    TIME_ZONE_INFORMATION zone = kKolkata;
    zone.StandardBias = 15;  // not added when the two changes coincide
    EXPECT_EQ(LocalToGmtText(zone, "36342.5"), "36342.2708333");
    EXPECT_EQ(GmtToLocalText(zone, "36342.2708333"), "36342.5");
}

TEST(GmtTexts, EmptyOrUnreadableTextGivesEmptyText) {
    EXPECT_EQ(LocalToGmtText(kChicago1998, ""), "");
    EXPECT_EQ(GmtToLocalText(kChicago1998, ""), "");
    EXPECT_EQ(LocalToGmtText(kChicago1998, "teatime"), "");
    EXPECT_EQ(GmtToLocalText(kChicago1998, "12abc"), "");
}

TEST(ZoneRuleDate, EachCodeIn1999) {
    struct Case { const char* code; int month, hour, year; SerialDate expected; };
    const Case cases[] = {
        {"FF", 3, 0, 1999, At(1999, 3, 5)},
        {"LW", 3, 1, 1999, At(1999, 3, 31, 1)},
        {"SS", 3, 2, 1999, At(1999, 3, 14, 2)},
        {"TS", 3, 2, 1999, At(1999, 3, 21, 2)},
        {"FS", 3, 3, 1999, At(1999, 3, 7, 3)},
        {"LS", 3, 2, 1999, At(1999, 3, 28, 2)},
        {"LS", 10, 3, 1999, At(1999, 10, 31, 3)},
        {"FS", 10, 2, 1998, At(1998, 10, 4, 2)},
        {"FS", 3, 3, 2000, At(2000, 3, 5, 3)},
        {"FF", 10, 0, 1999, At(1999, 10, 1)},  // the 1st itself is a Friday
        {"LW", 2, 0, 2000, At(2000, 2, 23)},   // leap February ends on a Tuesday
        {"XX", 3, 2, 1999, At(1899, 12, 30, 2)},  // unknown code: day 0 plus the hour
        {"fs", 3, 2, 1999, At(1899, 12, 30, 2)},  // codes are case-sensitive
        {"", 3, 2, 1999, At(1899, 12, 30, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(ZoneRuleDate(c.code, c.month, c.hour, c.year)), Show(c.expected)) << c.code << " " << c.month;
        EXPECT_DOUBLE_EQ(ZoneRuleDate(c.code, c.month, c.hour, c.year), c.expected) << c.code << " " << c.month;
    }
}

TEST(ZoneRuleDate, ValuesOutsideTheirRangesEnd) {
    EXPECT_EQ(ZoneRuleDate("FS", 13, 2, 1999), At(2000, 1, 2, 2));   // January 2000
    EXPECT_EQ(ZoneRuleDate("FS", 0, 2, 1999), At(1998, 12, 6, 2));   // December 1998
    EXPECT_EQ(ZoneRuleDate("LS", 0, 2, 1999), At(1998, 12, 27, 2));
    EXPECT_EQ(ZoneRuleDate("LS", 13, 2, 1999), At(2000, 1, 30, 2));
    EXPECT_EQ(ZoneRuleDate("FS", 3, -1, 1999), At(1999, 3, 6, 23));  // before the day's midnight
    EXPECT_EQ(ZoneRuleDate("TS", 1000, 99, 1999), ZoneRuleDate("TS", 4, 99, 2082));
    EXPECT_EQ(ZoneRuleDate("LW", -32768, 0, 1999), ZoneRuleDate("LW", 4, 0, -732));
}

TEST(IsZoneDaylight, NorthernPair1999) {
    // Start "LS" March 02:00, end "LS" October 03:00: 28 March to 31 October 1999.
    const char* start = "LS/03/02";
    const char* end = "LS/10/03";
    struct Case { SerialDate moment; bool expected; };
    const Case cases[] = {
        {At(1999, 7, 1), true},
        {At(1999, 12, 1), false},
        {At(1999, 1, 15), false},
        {At(1999, 3, 28, 1, 59), false},
        {At(1999, 3, 28, 2, 0), true},   // exactly the start
        {At(1999, 3, 28, 2, 1), true},
        {At(1999, 10, 31, 2, 59), true},
        {At(1999, 10, 31, 3, 0), false},  // exactly the end
        {At(1999, 10, 31, 3, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsZoneDaylight(c.moment, start, end), c.expected) << Show(c.moment);
}

TEST(IsZoneDaylight, SouthernPairSpansTheNewYear) {
    // Start "FS" October 02:00, end "FS" March 03:00.
    const char* start = "FS 10 02";
    const char* end = "FS 03 03";
    struct Case { SerialDate moment; bool expected; };
    const Case cases[] = {
        {At(1999, 1, 15), true},    // started 4 October 1998
        {At(1999, 6, 15), false},
        {At(1999, 11, 20), true},   // ends 5 March 2000
        {At(1999, 3, 7, 2, 59), true},
        {At(1999, 3, 7, 3, 0), false},   // exactly the end
        {At(1999, 3, 7, 3, 1), false},
        {At(1999, 10, 3, 1, 59), false},
        {At(1999, 10, 3, 2, 0), true},   // exactly the start
        {At(1999, 10, 3, 2, 1), true},
        {At(1999, 12, 31, 23, 59), true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsZoneDaylight(c.moment, start, end), c.expected) << Show(c.moment);
}

TEST(IsZoneDaylight, UnknownAndLowerCaseCodesFindNoDay) {
    // An unknown start code starts at day 0: daylight time until the end rule.
    EXPECT_TRUE(IsZoneDaylight(At(1999, 7, 1), "XX 03 02", "LS 10 03"));
    EXPECT_FALSE(IsZoneDaylight(At(1999, 12, 1), "XX 03 02", "LS 10 03"));
    // Lower-case "fs" is no code: 20 November 1999 is past the March end.
    EXPECT_TRUE(IsZoneDaylight(At(1999, 11, 20), "FS 10 02", "FS 03 03"));
    EXPECT_FALSE(IsZoneDaylight(At(1999, 11, 20), "fs 10 02", "FS 03 03"));
    EXPECT_TRUE(IsZoneDaylight(At(1999, 1, 15), "fs 10 02", "FS 03 03"));
}

TEST(IsZoneDaylight, IdenticalTextsMeanNoDaylightTime) {
    EXPECT_FALSE(IsZoneDaylight(At(1999, 7, 1), "LS 03 02", "LS 03 02"));
    EXPECT_FALSE(IsZoneDaylight(At(1999, 7, 1), "", ""));
    EXPECT_FALSE(IsZoneDaylight(At(1999, 7, 1), "??", "??"));
    // Texts that differ only in case are not identical and are read.
    EXPECT_TRUE(IsZoneDaylight(At(1999, 2, 1), "ls 03 02", "LS 03 02"));
}

TEST(IsZoneDaylight, LenientNumbersAndShortTexts) {
    // Blanks inside a number field are skipped; "3." reads as 3.
    EXPECT_TRUE(IsZoneDaylight(At(1999, 7, 1), "LS  3  2", "LS 10 3."));
    EXPECT_FALSE(IsZoneDaylight(At(1999, 10, 31, 3, 0), "LS  3  2", "LS 10 3."));
    // Short or empty texts read missing positions as 0 and do not fail: an
    // empty start is an unknown code, so daylight time runs to 31 October 00:00.
    EXPECT_FALSE(IsZoneDaylight(At(1999, 7, 1), "LS", ""));
    EXPECT_TRUE(IsZoneDaylight(At(1999, 7, 1), "", "LS 10"));
    EXPECT_FALSE(IsZoneDaylight(At(1999, 10, 31), "", "LS 10"));
    // Months and hours outside their ranges end too.
    EXPECT_FALSE(IsZoneDaylight(At(1999, 7, 1), "LS 99 -9", "FF 00 99"));
}
