// The selected place's clock: its time and captions at the moment shown and
// at the present, against the C library with TZ set, and the tz database
// asked only when a minute turns or another place is chosen.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "tests/support/counting_zones.h"
#include "tests/support/english_words.h"
#include "tests/support/test_places.h"
#include "tests/support/tz_reference.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/selectedclock.h"

namespace {

using testsupport::CReading;
using testsupport::CountingZones;
using testsupport::GmtSeconds;
using windowlogic::SelectedClock;

// Builds a test Place from a list text and a tz zone name; every place made here gets the same
// rules triple, so cases differ only in their zone.
windowlogic::Place Zoned(const char* listText, const char* zone) {
    windowlogic::Place place;
    place.listText = listText;
    place.zone = zone;
    place.rules = {"0", "-- -- --", "-- -- --"};
    return place;
}

TEST(SelectedClock, FollowsTheSkippedHourAndAsksOnlyAtANewMinute) {
    CountingZones zones;
    SelectedClock clock(zones);
    const windowlogic::Place newYork = Zoned("New York (USA)", "America/New_York");
    clock.Select(&newYork);
    // 14 March 2027, 06:59:30 GMT: 01:59:30 EST, half a minute before 03:00 EDT.
    const std::int64_t before = GmtSeconds(2027, 3, 14, 6, 59, 30);
    const auto& words = testsupport::EnglishWords();
    clock.At(before);
    EXPECT_EQ(clock.TimeText("dddd:  hh:mm"), CReading("America/New_York", before, "%A:  %H:%M"));
    EXPECT_EQ(clock.CaptionsAt({before, 300}, words).daylight, "Standard Time");
    EXPECT_EQ(clock.CaptionsAt({before, 300}, words).strip[2], "Local Time Bias: +00:00 Hours");
    // Resets the counter after the first full reading, so the loop below counts only questions
    // asked while the minute stays 01:59.
    zones.questions = 0;
    for (int second = 1; second < 30; ++second) {
        clock.At(before + second);
        clock.TimeText("dddd:  hh:mm");
        clock.CaptionsAt({before + second, 300}, words);
    }
    // Twenty-nine later seconds within the same minute, each with a time text and captions, must
    // be answered without asking the zone database again.
    EXPECT_EQ(zones.questions, 0);
    const std::int64_t after = before + 30;
    clock.At(after);
    // Thirty seconds on is 07:00:00 GMT: 01:59 EST is followed by 03:00 EDT, because the 02:xx
    // hour is skipped.
    EXPECT_EQ(clock.TimeText("dddd:  hh:mm"), "Sunday:  03:00");
    EXPECT_EQ(clock.TimeText("dddd:  hh:mm"), CReading("America/New_York", after, "%A:  %H:%M"));
    const SelectedClock::Captions& captions = clock.CaptionsAt({after, 300}, words);
    EXPECT_EQ(captions.daylight, "Daylight Savings Time");
    EXPECT_EQ(captions.strip[0], "Std. GMT Bias: -05:00 Hours");
    EXPECT_EQ(captions.strip[1], "Current GMT Bias: -04:00 Hours");
    // The standard bias stays -05:00 while the current one moves from -05:00 to -04:00, so this
    // third caption goes from +00:00 to +01:00.
    EXPECT_EQ(captions.strip[2], "Local Time Bias: +01:00 Hours");
    // The new minute costs exactly one question, shared by the time text and the captions.
    EXPECT_EQ(zones.questions, 1);
}

TEST(SelectedClock, APatternWithSecondsChangesEverySecond) {
    toolkit::SystemZoneDatabase zones;
    SelectedClock clock(zones);
    const windowlogic::Place tokyo = Zoned("Tokyo (Japan)", "Asia/Tokyo");
    clock.Select(&tokyo);
    const std::int64_t now = GmtSeconds(2026, 12, 31, 14, 59, 58);  // 23:59:58 in Tokyo
    clock.At(now);
    const std::string first = clock.TimeText("General Date");
    clock.At(now + 1);
    const std::string second = clock.TimeText("General Date");
    EXPECT_NE(first, second);
    // The last eight characters of the General Date text are the time with seconds, so consecutive
    // seconds must give different texts.
    EXPECT_EQ(second.substr(second.size() - 8), "23:59:59");
    clock.At(now + 2);  // the first second of the year there
    // At 00:00:00 local the expected text is the C library's %x, the date with no time.
    EXPECT_EQ(clock.TimeText("General Date"), CReading("Asia/Tokyo", now + 2, "%x"));  // midnight: the date alone
}

TEST(SelectedClock, ThePresentWhileAnotherMomentIsShown) {
    CountingZones zones;
    SelectedClock clock(zones);
    const windowlogic::Place auckland = Zoned("Auckland (New Zealand)", "Pacific/Auckland");
    clock.Select(&auckland);
    const std::int64_t now = GmtSeconds(2027, 4, 3, 13, 30);   // 02:30 NZDT, half an hour before the change
    // The shown moment is three days after the present and lies past Auckland's change, so the two
    // readings use different offsets.
    const std::int64_t shown = now + 3 * 86400;                // three days on, NZST
    clock.At(shown);
    EXPECT_EQ(clock.TimeText("hh:mm"), CReading("Pacific/Auckland", shown, "%H:%M"));
    EXPECT_EQ(clock.PresentTimeText(now, "hh:mm"), CReading("Pacific/Auckland", now, "%H:%M"));
    zones.questions = 0;
    // Present readings within the same minute must not ask the zone database either, even though
    // the shown moment is elsewhere.
    for (int second = 1; second < 30; ++second) clock.PresentTimeText(now + second, "hh:mm");
    EXPECT_EQ(zones.questions, 0);
    // Across the hour the clocks go back: 02:59, then 02:00 again.
    EXPECT_EQ(clock.PresentTimeText(now + 29 * 60, "hh:mm"), "02:59");
    // Now plus 30 minutes is 14:00 GMT: 03:00 NZDT becomes 02:00 NZST, so the clock repeats 02:00.
    EXPECT_EQ(clock.PresentTimeText(now + 30 * 60, "hh:mm"), "02:00");
}

TEST(SelectedClock, NoPlaceIsGmtWithABareStrip) {
    toolkit::SystemZoneDatabase zones;
    SelectedClock clock(zones);
    const windowlogic::Place london = Zoned("London (UK)", "Europe/London");
    clock.Select(&london);
    const std::int64_t now = GmtSeconds(2027, 7, 1, 12, 0);
    clock.At(now);
    EXPECT_EQ(clock.CaptionsAt({now, -60}, testsupport::EnglishWords()).strip[1], "Current GMT Bias: +01:00 Hours");
    // Clearing the selection drops London's summer bias of +01:00.
    clock.Select(nullptr);
    EXPECT_EQ(clock.At(now).offset.zoneBias, 0);
    EXPECT_EQ(clock.TimeText("hh:mm"), "12:00");
    // With no place, all three strip captions are empty strings.
    EXPECT_EQ(clock.CaptionsAt({now, -60}, testsupport::EnglishWords()).strip, (std::array<std::string, 3>{}));
    EXPECT_EQ(clock.Offsets()(now), 0);
}

}  // namespace
