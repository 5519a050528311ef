// The window's plain logic driven directly, as the window drives it: each
// event with one reading, the view checked as the parts would show it. The
// places are five real zones; the times are checked against the C library
// with TZ set.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/counting_zones.h"
#include "tests/support/english_words.h"
#include "tests/support/host_at_gmt.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_places.h"
#include "tests/support/tz_reference.h"
#include "toolkit/clock.h"
#include "toolkit/workweek.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/chooser.h"
#include "windowlogic/formatchoice.h"
#include "windowlogic/timeboxmodel.h"

namespace {

using testsupport::CReading;
using testsupport::CountingZones;
using testsupport::GmtSeconds;
using windowlogic::TimeboxModel;
using windowlogic::TimeboxView;

constexpr int kAbidjan = 0, kChicago = 1, kLondon = 2, kNewYork = 3, kTokyo = 4;

using testsupport::At;
using testsupport::HostAtGmt;

class Model : public ::testing::Test {
protected:
    // Started on a place in the 24-hour format.
    TimeboxModel& Start(int row, std::int64_t now, const char* format = "2") {
        model_.emplace(places_, zones_, weeks_, host_, testsupport::EnglishWords(), "hh:mm", 600);
        model_->Start({std::to_string(row), format, "0", {}, {}, {}}, At(now));
        return *model_;
    }

    std::vector<windowlogic::Place> places_ = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox");
    CountingZones zones_;
    toolkit::IcuWorkWeek weeks_;
    HostAtGmt host_;
    std::optional<TimeboxModel> model_;
};

TEST_F(Model, StartShowsTheStoredPlaceAndFollowsItsClockChanges) {
    // New York on 14 March 2027, a minute before its clocks skip 02:00-02:59.
    const std::int64_t before = GmtSeconds(2027, 3, 14, 6, 59, 30);
    TimeboxModel& model = Start(kNewYork, before);
    EXPECT_EQ(model.View().banner.place, "New York USA");
    EXPECT_EQ(model.View().banner.time, CReading("America/New_York", before, "%A:  %H:%M"));
    EXPECT_EQ(model.View().banner.daylight, "Standard Time");
    EXPECT_EQ(model.View().strip[1], "Current GMT Bias: -05:00 Hours");

    const std::int64_t after = before + 31;  // 07:00:01 GMT, 03:00:01 EDT
    model.Tick(At(after));
    EXPECT_EQ(model.View().banner.time, CReading("America/New_York", after, "%A:  %H:%M"));
    EXPECT_EQ(model.View().banner.time, "Sunday:  03:00");
    EXPECT_EQ(model.View().banner.daylight, "Daylight Savings Time");
    EXPECT_EQ(model.View().strip[1], "Current GMT Bias: -04:00 Hours");
    EXPECT_EQ(model.View().strip[2], "Local Time Bias: -04:00 Hours");
}

TEST_F(Model, KeysPickPlacesAndMoveTheMomentShown) {
    const std::int64_t now = GmtSeconds(2027, 3, 14, 6, 30);  // 01:30 EST
    TimeboxModel& model = Start(kNewYork, now);
    // Right: the next whole hour of New York's clock, 03:00 EDT; the line says how far.
    model.Key(windowlogic::kKeyRight, At(now));
    EXPECT_EQ(model.View().banner.time, "Sunday:  03:00");
    EXPECT_EQ(model.View().banner.moment, "in 30 min \xC2\xB7 here Sunday 07:00");
    EXPECT_EQ(model.View().window.minimisedCaption, "Sunday:  01:30");
    // Another place keeps the moment: Tokyo at 07:00 GMT.
    model.Key('T', At(now));
    EXPECT_EQ(model.View().banner.place, "Tokyo Japan");
    EXPECT_EQ(model.View().banner.time, CReading("Asia/Tokyo", now + 1800, "%A:  %H:%M"));
    // Home: now again; Up: the place before.
    model.Key(windowlogic::kKeyHome, At(now));
    EXPECT_EQ(model.View().banner.moment, "");
    EXPECT_EQ(model.View().banner.time, CReading("Asia/Tokyo", now, "%A:  %H:%M"));
    model.Key(windowlogic::kKeyUp, At(now));
    EXPECT_EQ(model.View().banner.row, kNewYork);
    // A click near London's marker picks London.
    model.Click(287 + 3, 64 - 4, At(now));
    EXPECT_EQ(model.View().banner.row, kLondon);
    EXPECT_EQ(model.View().banner.time, CReading("Europe/London", now, "%A:  %H:%M"));
}

TEST_F(Model, WhileThePanelIsInFrontTheMapKeysDoNothing) {
    const std::int64_t now = GmtSeconds(2027, 1, 5, 12, 0);
    TimeboxModel& model = Start(kNewYork, now);
    model.ToggleWakeup(At(now));
    EXPECT_TRUE(model.View().panel.inFront);
    EXPECT_EQ(model.View().panel.caption, "Wakeup Call will occur at:\nNew\xC2\xA0York\xC2\xA0USA time");
    const TimeboxView before = model.View();
    for (int key : {windowlogic::kKeyRight, windowlogic::kKeyUp, int{'T'}}) model.Key(key, At(now));
    model.Wheel(-2, At(now));
    EXPECT_EQ(model.View().banner.row, before.banner.row);
    EXPECT_EQ(model.View().banner.moment, "");
}

TEST_F(Model, TheMarkersSwitchRedrawsTheMarkersAndLeavesTheAlarmArmed) {
    // 22:00 EST on 13 March 2027; the alarm for 07:00, after the skipped hour.
    const std::int64_t now = GmtSeconds(2027, 3, 14, 3, 0);
    TimeboxModel& model = Start(kNewYork, now);
    model.ScrollAlarm(7 * 60, At(now));
    model.SetAlarm(At(now));
    EXPECT_EQ(model.View().panel.remaining, "08:00:00");  // the real time between the instants
    EXPECT_FALSE(model.View().panel.buttons.set);
    ASSERT_EQ(model.View().map.markers.size(), 1U);

    const std::uint64_t revision = model.View().map.markersRevision;
    model.ToggleMarkers(At(now + 1));
    EXPECT_TRUE(model.View().menus.markers);
    EXPECT_NE(model.View().map.markersRevision, revision);
    EXPECT_EQ(model.View().map.markers.size(), 1U + places_.size());
    EXPECT_EQ(model.View().panel.remaining, "07:59:59");
    model.ToggleMarkers(At(now + 2));
    EXPECT_EQ(model.View().map.markers.size(), 1U);
    EXPECT_EQ(model.View().panel.remaining, "07:59:58");

    // Another place: the alarm's 07:00 is now on Chicago's clock, an hour later.
    model.Pick(kChicago, At(now + 3));
    EXPECT_EQ(model.View().panel.remaining, "08:59:57");
}

TEST_F(Model, TheAlarmRingsOnThePresentWithItsNoticeAndSnoozes) {
    // London, 06:59:50 GMT on 5 January 2027, alarm at 07:00.
    const std::int64_t now = GmtSeconds(2027, 1, 5, 6, 59, 50);
    TimeboxModel& model = Start(kLondon, now, "1");
    model.ToggleWakeup(At(now));
    model.EditAlarmText("07:00 am\n", At(now));
    model.SetAlarm(At(now));
    EXPECT_EQ(model.View().panel.alarmText, "07:00 am");
    // Looking at another moment does not move the alarm.
    model.ToggleWakeup(At(now));
    model.Key(windowlogic::kKeyRight, At(now + 1));
    const TimeboxView& ring = model.Tick(At(now + 10));
    EXPECT_TRUE(ring.effects.playAlarm);
    ASSERT_TRUE(ring.effects.notice.has_value());
    EXPECT_EQ(ring.effects.notice->title, "Wakeup Call");
    EXPECT_EQ(ring.effects.notice->body, "07:00 am in London UK");
    EXPECT_TRUE(ring.effects.askAttention);
    EXPECT_TRUE(ring.panel.buttons.snooze);
    // The next tick rings on, without a second notice.
    const TimeboxView& again = model.Tick(At(now + 11));
    EXPECT_TRUE(again.effects.playAlarm);
    EXPECT_FALSE(again.effects.notice.has_value());

    const TimeboxView& snoozed = model.Snooze(At(now + 12));
    EXPECT_TRUE(snoozed.effects.stopSound);
    EXPECT_TRUE(snoozed.effects.withdrawNotice);
    EXPECT_EQ(snoozed.panel.alarmText, "07:10 am");
    EXPECT_FALSE(model.Tick(At(now + 13)).effects.playAlarm);
}

TEST_F(Model, AnAlarmTextThatIsNoTimeAsksForTheMessageAndArmsNothing) {
    const std::int64_t now = GmtSeconds(2027, 1, 5, 6, 0);
    TimeboxModel& model = Start(kLondon, now);
    model.EditAlarmText("soon", At(now));
    const TimeboxView::Message invalid{"Invalid Alarm Time Specified", TimeboxView::Focus::AlarmTime};
    EXPECT_EQ(model.SetAlarm(At(now)).effects.message, invalid);
    EXPECT_TRUE(model.View().panel.buttons.set);
    EXPECT_EQ(model.WakeupAt(), 0);
    // Effects last one event.
    EXPECT_FALSE(model.Tick(At(now + 1)).effects.message.has_value());
}

TEST_F(Model, DayAndNightShadesTheMapAndGivesTheSunsTimes) {
    const std::int64_t now = GmtSeconds(2027, 6, 21, 12, 0);
    TimeboxModel& model = Start(kLondon, now);
    EXPECT_FALSE(model.View().map.night);
    EXPECT_EQ(model.View().banner.sun, "");
    const std::uint64_t revision = model.View().map.nightRevision;
    model.ToggleDayNight(At(now));
    EXPECT_TRUE(model.View().map.night);
    EXPECT_NE(model.View().map.nightRevision, revision);
    EXPECT_EQ(model.View().banner.sun.substr(0, 8), "Sunrise ");
    EXPECT_TRUE(model.ToSave().dayNight);
    model.ToggleDayNight(At(now));
    EXPECT_FALSE(model.View().map.night);
    EXPECT_EQ(model.View().banner.sun, "");
}

TEST_F(Model, ATickThatChangesNoTextAsksTheDatabaseNothing) {
    const std::int64_t now = GmtSeconds(2027, 3, 14, 3, 0, 5);
    TimeboxModel& model = Start(kNewYork, now);
    model.ScrollAlarm(7 * 60, At(now));
    model.SetAlarm(At(now));  // an armed alarm counts down every second
    model.Tick(At(now + 1));
    zones_.questions = 0;
    for (int second = 2; second < 50; ++second) model.Tick(At(now + second));
    EXPECT_EQ(zones_.questions, 0);
    EXPECT_EQ(model.View().panel.remaining, "07:59:06");
    // A new minute looks again.
    model.Tick(At(now + 60));
    EXPECT_GT(zones_.questions, 0);
}

TEST_F(Model, ATickWithinTheMinuteLeavesTheWindowAsItIs) {
    // Tokyo, 23:59:10 GMT on 31 December 2026: its clock shows 08:59.
    const std::int64_t now = GmtSeconds(2026, 12, 31, 23, 59, 10);
    TimeboxModel& model = Start(kTokyo, now);
    for (int second = 1; second < 50; ++second) EXPECT_TRUE(model.Tick(At(now + second)).unchanged) << second;
    // The minute's turn, the first of the year in GMT, shows the new minute.
    const TimeboxView& turned = model.Tick(At(now + 50));
    EXPECT_FALSE(turned.unchanged);
    EXPECT_EQ(turned.banner.time, CReading("Asia/Tokyo", now + 50, "%A:  %H:%M"));
    // Any other event shows everything, and the next tick changes nothing.
    EXPECT_FALSE(model.ToggleMarkers(At(now + 51)).unchanged);
    EXPECT_TRUE(model.Tick(At(now + 52)).unchanged);

    // Within a minute, what still changes: the host's own offset (its clocks
    // changed, or the user moved it to another zone), ...
    EXPECT_EQ(model.Tick(At(now + 53)).strip[2], "Local Time Bias: +09:00 Hours");
    const TimeboxView& moved = model.Tick({now + 54, -60});  // the host now on GMT+1
    EXPECT_FALSE(moved.unchanged);
    EXPECT_EQ(moved.strip[2], "Local Time Bias: +08:00 Hours");
    // ... the clock with seconds, every second, ...
    model.ChooseFormat(windowlogic::kFormatWithSeconds, At(now + 55));
    const std::string withSeconds = model.View().banner.time;
    EXPECT_NE(model.Tick(At(now + 56)).banner.time, withSeconds);
    // ... and an armed alarm's countdown, every second.
    model.ChooseFormat(2, At(now + 57));
    model.ScrollAlarm(10 * 60, At(now + 57));
    model.SetAlarm(At(now + 57));
    const std::string remaining = model.View().panel.remaining;
    const TimeboxView& counted = model.Tick(At(now + 58));
    EXPECT_FALSE(counted.unchanged);
    EXPECT_NE(counted.panel.remaining, remaining);
}

TEST_F(Model, TheTicksWithinAMinuteMayBeLeftOutOnlyWhileNothingShownCanChangeInThem) {
    const std::int64_t now = GmtSeconds(2027, 3, 1, 17, 30, 5);
    TimeboxModel& model = Start(kTokyo, now);
    const auto still = [&](const TimeboxView& view) { return view.window.stillTillMinute; };
    EXPECT_TRUE(still(model.View()));
    // Another moment shown, and back to the present.
    EXPECT_FALSE(still(model.Key(windowlogic::kKeyRight, At(now + 1))));
    EXPECT_TRUE(still(model.Key(windowlogic::kKeyEscape, At(now + 2))));
    // The clock with seconds, and without.
    EXPECT_FALSE(still(model.ChooseFormat(windowlogic::kFormatWithSeconds, At(now + 3))));
    EXPECT_TRUE(still(model.ChooseFormat(2, At(now + 4))));
    // An alarm set counts down every second; cancelled, it no longer does.
    model.ScrollAlarm(10 * 60, At(now + 5));
    EXPECT_FALSE(still(model.SetAlarm(At(now + 5))));
    EXPECT_FALSE(still(model.Tick(At(now + 6))));
    EXPECT_TRUE(still(model.Cancel(At(now + 7))));
    // The window emptied its time (minimised): the next second shows it.
    model.ShowAllAtNextTick();
    EXPECT_FALSE(still(model.View()));
    EXPECT_TRUE(still(model.Tick(At(now + 8))));
}

TEST_F(Model, TheSelectionTakenAwayLeavesABareStripAndIsSavedAsNone) {
    const std::int64_t now = GmtSeconds(2027, 1, 5, 12, 0);
    TimeboxModel& model = Start(kTokyo, now);
    EXPECT_EQ(model.ToSave().row, kTokyo);
    model.Pick(-1, At(now));
    EXPECT_EQ(model.View().strip, (std::array<std::string, 3>{}));
    EXPECT_EQ(model.ToSave().row, -1);
    // A stored position past the list starts on the first place.
    Start(99, now);
    EXPECT_EQ(model_->View().banner.row, kAbidjan);
}

TEST_F(Model, TheMarkersSwitchRedrawsWithNothingSelected) {
    const std::int64_t now = GmtSeconds(2027, 1, 5, 12, 0);
    TimeboxModel& model = Start(kTokyo, now);
    model.Pick(-1, At(now));
    EXPECT_TRUE(model.View().map.markers.empty());
    const std::uint64_t revision = model.View().map.markersRevision;
    model.ToggleMarkers(At(now));
    EXPECT_NE(model.View().map.markersRevision, revision);
    EXPECT_EQ(model.View().map.markers.size(), places_.size());
    model.ToggleMarkers(At(now));
    EXPECT_TRUE(model.View().map.markers.empty());
}

TEST_F(Model, TheViewSaysWhereTheFocusGoesWhatIsInFrontAndHowTallTheWindowIs) {
    const std::int64_t now = GmtSeconds(2027, 1, 5, 12, 0);
    TimeboxModel& model = Start(kNewYork, now);
    EXPECT_EQ(model.View().window.rowsBelowMap, 1);
    EXPECT_TRUE(model.View().banner.listCanOpen);
    // A key that picks a place: the list closes and the map keeps the keys.
    const TimeboxView& picked = model.Key('T', At(now));
    EXPECT_TRUE(picked.effects.picked);
    EXPECT_EQ(picked.effects.focus, TimeboxView::Focus::Map);
    // One that finds the place already selected picks nothing.
    EXPECT_FALSE(model.Key('T', At(now)).effects.picked);
    // The panel to the front: the list may not open, the alarm time takes the keys.
    const TimeboxView& panel = model.ToggleWakeup(At(now));
    EXPECT_EQ(panel.effects.focus, TimeboxView::Focus::AlarmTime);
    EXPECT_FALSE(panel.banner.listCanOpen);
    EXPECT_FALSE(panel.map.inFront);
    EXPECT_TRUE(panel.menus.wakeup);
    EXPECT_FALSE(panel.menus.canPin);
    // Cancel of an armed alarm puts it away: the map in front with the keys.
    model.SetAlarm(At(now));
    const TimeboxView& map = model.Cancel(At(now));
    EXPECT_EQ(map.effects.focus, TimeboxView::Focus::Map);
    EXPECT_TRUE(map.map.inFront);
    EXPECT_FALSE(map.menus.wakeup);
    // A pin makes the window a row taller.
    EXPECT_EQ(model.TogglePin(At(now)).window.rowsBelowMap, 2);
    EXPECT_EQ(model.TogglePin(At(now)).window.rowsBelowMap, 1);
}

// Every word of the list goes through the translation, so a word left out
// of it, or filled past it, shows up here.
TEST(Words, EveryWordIsTranslated) {
    const windowlogic::Words words = windowlogic::MakeWords(
        [](const char*, const char* source, const char*, int count) {
            return "<" + std::string(source) + (count >= 0 ? "#" + std::to_string(count) : "") + ">";
        });
    const std::vector<const std::string*> texts = {
        &words.standardBias, &words.currentBias, &words.localBias, &words.daylightTime, &words.standardTime,
        &words.wakeupWillOccur, &words.placeTime, &words.wakeupCall, &words.missed, &words.alarmInPlace,
        &words.later, &words.earlier, &words.now, &words.here, &words.sunriseAndSunset, &words.sunriseNoSunset,
        &words.sunUpAllDay, &words.sunDownAllDay, &words.pinnedPlace, &words.workingHours, &words.offHours,
        &words.night, &words.invalidAlarmTime, &words.copiedTimesLine, &words.meeting, &words.calendarNotSaved,
        &words.panelPlace, &words.panelPinnedPlace, &words.twoUnits};
    const std::vector<const windowlogic::Counted*> counted = {
        &words.minutesLate, &words.days,           &words.hours,
        &words.minutes,     &words.tooManyPinned, &words.noSharedHourNext,
        &words.noSharedHourPrevious, &words.tooManyCities};
    // A member added to Words but not to the lists above fails here.
    static_assert(sizeof(windowlogic::Words) ==
                  29 * sizeof(std::string) + 8 * sizeof(windowlogic::Counted));
    for (const std::string* text : texts) {
        EXPECT_EQ(text->front(), '<') << *text;
        EXPECT_EQ(text->find('#'), std::string::npos) << *text;
    }
    for (const windowlogic::Counted* text : counted) EXPECT_EQ((*text)(3).substr(text->operator()(3).size() - 3), "#3>");
    // English: the source texts, the count put in.
    EXPECT_EQ(testsupport::EnglishWords().minutesLate(4), "Wakeup Call %1 (4 minutes late)");
    EXPECT_EQ(testsupport::EnglishWords().days(1), "1 d");
}

}  // namespace
