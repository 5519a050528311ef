// The tick's arithmetic: the place's moment, the globe picture and the format
// items, checked one minute and one second either side of their changes.
#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/clocktick.h"
#include "timecalc/serialdate.h"

using timecalc::MakeDate;
using timecalc::MakeTime;
using timecalc::SerialDate;

namespace {

struct ZoneCase {
    SerialDate hostNow;
    int localBias;
    int zoneBias;
    SerialDate zoneNow;
};

TEST(ZoneNowOf, AddsTheHostBiasAndThePlaceOffset) {
    const SerialDate day = MakeDate(1999, 7, 1);
    const ZoneCase cases[] = {
        {day + MakeTime(12, 0, 0), 300, 60, day + MakeTime(18, 0, 0)},
        {day + MakeTime(12, 0, 0), 300, -420, day + MakeTime(10, 0, 0)},
        {day + MakeTime(19, 30, 0), 360, 0, day + 1 + MakeTime(1, 30, 0)},      // GMT is tomorrow
        {day + MakeTime(0, 30, 0), -600, 0, day - 1 + MakeTime(14, 30, 0)},     // GMT is yesterday
        {day + MakeTime(23, 59, 59), 0, 1, day + 1 + MakeTime(0, 0, 59)},
        {day + MakeTime(6, 0, 0), -330, 345, day + MakeTime(6, 15, 0)},         // Kolkata seen from Kathmandu
    };
    for (const ZoneCase& c : cases)
        EXPECT_NEAR(mainwindow::ZoneNowOf(c.hostNow, c.localBias, c.zoneBias), c.zoneNow, 1e-9)
            << c.localBias << " " << c.zoneBias;
}

struct GlobeCase {
    int hour;
    int minute;
    int second;
    int localBias;
    int frame;
};

TEST(GlobeFrameOf, FacesTheMeridianWhereItIsNoon) {
    const SerialDate day = MakeDate(2026, 12, 12);
    const GlobeCase cases[] = {
        {19, 30, 0, 360, 211},  // 01:30 GMT
        {0, 0, 0, 0, 212},      {0, 59, 59, 0, 212},   {1, 0, 0, 0, 211},
        {12, 0, 0, 0, 200},     {11, 59, 59, 0, 201},  {23, 0, 0, 0, 189},
        {23, 59, 59, 0, 189},   {18, 0, 0, 300, 189},  // 23:00 GMT
        {4, 0, 0, -300, 189},   // 23:00 GMT the day before
        {18, 59, 0, 300, 189},  {19, 0, 0, 300, 212},  // 23:59 and 00:00 GMT
    };
    for (const GlobeCase& c : cases)
        EXPECT_EQ(mainwindow::GlobeFrameOf(day + MakeTime(c.hour, c.minute, c.second), c.localBias), c.frame)
            << c.hour << ":" << c.minute << ":" << c.second << " bias " << c.localBias;
}

TEST(FormatChoiceOf, GivesThePatternsOfTheThreeItemsOnly) {
    EXPECT_EQ(mainwindow::FormatChoiceOf(0)->clockFormat, "General Date");
    EXPECT_EQ(mainwindow::FormatChoiceOf(0)->alarmFormat, "hh:mm am/pm");
    EXPECT_EQ(mainwindow::FormatChoiceOf(1)->clockFormat, "dddd:  hh:mm am/pm");
    EXPECT_EQ(mainwindow::FormatChoiceOf(1)->alarmFormat, "hh:mm am/pm");
    EXPECT_EQ(mainwindow::FormatChoiceOf(2)->clockFormat, "dddd:  hh:mm");
    EXPECT_EQ(mainwindow::FormatChoiceOf(2)->alarmFormat, "hh:mm");
    for (int index : {-1, 3, 7, 32767}) EXPECT_FALSE(mainwindow::FormatChoiceOf(index)) << index;
}

TEST(MinuteNumberOf, ChangesExactlyOnTheMinute) {
    const SerialDate day = MakeDate(2026, 3, 8);
    EXPECT_EQ(mainwindow::MinuteNumberOf(day + MakeTime(1, 59, 0)),
              mainwindow::MinuteNumberOf(day + MakeTime(1, 59, 59)));
    EXPECT_EQ(mainwindow::MinuteNumberOf(day + MakeTime(1, 59, 59)) + 1,
              mainwindow::MinuteNumberOf(day + MakeTime(2, 0, 0)));
    // A moment a hair below the minute still counts as that minute.
    EXPECT_EQ(mainwindow::MinuteNumberOf(day + MakeTime(2, 0, 0) - 1e-12),
              mainwindow::MinuteNumberOf(day + MakeTime(2, 0, 0)));
    // Nonsense moments give an answer, not a crash.
    EXPECT_EQ(mainwindow::MinuteNumberOf(1e300), 0);
    EXPECT_EQ(mainwindow::MinuteNumberOf(std::nan("")), 0);
}

}  // namespace
