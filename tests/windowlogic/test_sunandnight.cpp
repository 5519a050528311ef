// The sun on the window: the shading worked out once a minute of the moment
// shown, and the selected place's sunrise and sunset once a day of its clock.
#include <gtest/gtest.h>

#include "tests/support/english_words.h"
#include "tests/support/tz_reference.h"
#include "timecalc/suntimes.h"
#include "windowlogic/sunandnight.h"

namespace {

using testsupport::GmtSeconds;
using windowlogic::SunAndNight;

// Compares the three fields exactly, so a shade matches only one worked out for the very same
// instant: the shade follows the moment asked for, not the start of its minute.
bool Same(const timecalc::SunPosition& a, const timecalc::SunPosition& b) {
    return a.declination == b.declination && a.equationOfTime == b.equationOfTime &&
           a.subsolarLongitude == b.subsolarLongitude;
}

// Traced from 12:00:05: the first call gives a shade, off so no night; +1 is the same minute and
// switch, so nothing; +2 turns the switch on and gives a shade within the minute; +54 (12:00:59)
// gives nothing; +55 reaches 12:01:00 and gives one again.
TEST(SunAndNight, TheShadeMovesOnAtANewMinuteOnlyAndWhenSwitched) {
    SunAndNight sun;
    const std::int64_t now = GmtSeconds(2027, 6, 21, 12, 0, 5);
    const std::optional<SunAndNight::Shade> off = sun.ShadeAt(false, now);
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->night);
    EXPECT_FALSE(sun.ShadeAt(false, now + 1));
    const std::optional<SunAndNight::Shade> on = sun.ShadeAt(true, now + 2);
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->night);
    EXPECT_TRUE(Same(on->sun, timecalc::SunPositionAt(now + 2)));
    EXPECT_FALSE(sun.ShadeAt(true, now + 54));
    const std::optional<SunAndNight::Shade> next = sun.ShadeAt(true, now + 55);  // 12:01:00
    ASSERT_TRUE(next);
    EXPECT_TRUE(Same(next->sun, timecalc::SunPositionAt(now + 55)));
}

// With an offset of zero everywhere, the place's day for noon on 21 June is 21 June 00:00 to 22
// June 00:00 GMT, the span passed to SunTimesOf below; the switch off gives an empty line.
TEST(SunAndNight, TheSunsTimesOfThePlacesDayOnItsClock) {
    SunAndNight sun;
    windowlogic::Place reykjavik;
    reykjavik.listText = "Reykjavik (Iceland)";
    reykjavik.position = windowlogic::GeoPoint{64.1, -21.9};
    const timecalc::OffsetAt gmt = [](std::int64_t) { return 0; };
    const auto& words = testsupport::EnglishWords();
    const std::int64_t noon = GmtSeconds(2027, 6, 21, 12, 0);
    EXPECT_EQ(sun.SunLine(false, &reykjavik, gmt, noon, "hh:mm", words), "");
    const std::string line = sun.SunLine(true, &reykjavik, gmt, noon, "hh:mm", words);
    const timecalc::SunTimes times =
        timecalc::SunTimesOf(64.1, -21.9, GmtSeconds(2027, 6, 21), GmtSeconds(2027, 6, 22));
    ASSERT_EQ(times.kind, timecalc::SunTimes::Kind::RiseAndSet);
    EXPECT_EQ(line, windowlogic::SunTimesText(times, gmt, "hh:mm", words));
    // Midwinter: a short day, another line; a place with no position has none.
    const std::int64_t winter = GmtSeconds(2027, 12, 21, 12, 0);
    // A different line for December shows the times are worked out again once the place's day
    // changes, not kept from June.
    EXPECT_NE(sun.SunLine(true, &reykjavik, gmt, winter, "hh:mm", words), line);
    windowlogic::Place nowhere;
    // A default Place has no position, and a null place gives nothing either: both give an empty
    // line rather than times.
    EXPECT_EQ(sun.SunLine(true, &nowhere, gmt, winter, "hh:mm", words), "");
    EXPECT_EQ(sun.SunLine(true, nullptr, gmt, winter, "hh:mm", words), "");
}

}  // namespace
