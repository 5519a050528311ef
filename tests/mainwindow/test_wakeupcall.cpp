// The wakeup call's state machine, driven with plain moments on the place's
// clock (15 June 2026 unless a case says otherwise).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/wakeupcall.h"
#include "timecalc/format.h"
#include "timecalc/serialdate.h"

namespace {

using mainwindow::WakeupCall;
using timecalc::MakeDate;
using timecalc::MakeTime;
using timecalc::SerialDate;
using State = WakeupCall::State;
using Buttons = WakeupCall::Buttons;

// Format arguments for Set, Snooze and the texts: k12 writes times like "06:00 am" and k24 like
// "18:00", whatever form the typed text had.
constexpr std::string_view k12 = timecalc::kTime12;
constexpr std::string_view k24 = timecalc::kTime24;

SerialDate June(int day, int h, int m, int s) { return MakeDate(2026, 6, day) + MakeTime(h, m, s); }

// Same second, whatever the rounding of the sums.
void ExpectSameSecond(SerialDate actual, SerialDate expected) {
    // A day is 1.0 in SerialDate, so the tolerance is a tenth of a second; date-plus-time sums can
    // differ in their last bits, so exact equality is not asked.
    EXPECT_NEAR(actual, expected, 0.1 / 86400.0)
        << timecalc::Format(actual, "General Date") << " vs " << timecalc::Format(expected, "General Date");
}

// Idle offers only Set and armed before any ring only Cancel; once the alarm has rung, Cancel and
// Snooze stay offered even after it falls back to Armed, as the transition table shows.
const Buttons kIdleButtons{.set = true, .cancel = false, .snooze = false};
const Buttons kArmedBeforeRing{.set = false, .cancel = true, .snooze = false};
const Buttons kRungButtons{.set = false, .cancel = true, .snooze = true};

// --- Set ---------------------------------------------------------------

struct SetCase {
    const char* name;
    SerialDate zoneNow;
    std::string text;
    std::string_view format;
    std::string alarmText;   // AlarmTime rewritten
    // Expected moment of the first ring, on the place's clock.
    SerialDate wakeupAt;
    std::string remaining;   // AlarmRemaining
};

TEST(WakeupCallSet, ArmsTodayOrTomorrowAtTheTextsMinute) {
    // A minute at or before the present one arms tomorrow, a later one today. The countdown is the
    // distance to wakeupAt: 07:00:30 to 16 June 07:00 is 23:59:30, while a full day from 07:00:00
    // reads 00:00:00. A trailing newline is accepted and seconds in the text are dropped.
    const std::vector<SetCase> cases = {
        {"earlier time arms tomorrow", June(15, 7, 0, 0), "06:00 am\n", k12, "06:00 am", June(16, 6, 0, 0), "23:00:00"},
        {"present minute arms tomorrow", June(15, 7, 0, 30), "07:00", k24, "07:00", June(16, 7, 0, 0), "23:59:30"},
        {"the very moment arms tomorrow", June(15, 7, 0, 0), "07:00 am", k12, "07:00 am", June(16, 7, 0, 0), "00:00:00"},
        {"later time arms today", June(15, 6, 59, 40), "07:00 am", k12, "07:00 am", June(15, 7, 0, 0), "00:00:20"},
        {"next minute", June(15, 7, 0, 59), "7:01", k24, "07:01", June(15, 7, 1, 0), "00:00:01"},
        {"seconds are dropped", June(15, 7, 0, 0), "06:30:45 pm", k12, "06:30 pm", June(15, 18, 30, 0), "11:30:00"},
        {"12-hour text in the 24-hour format", June(15, 7, 0, 0), "6:00 pm", k24, "18:00", June(15, 18, 0, 0), "11:00:00"},
        {"midnight rolls the year", MakeDate(2026, 12, 31) + MakeTime(23, 59, 0), "12:00 am", k12, "12:00 am",
         MakeDate(2027, 1, 1), "00:01:00"},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        WakeupCall alarm;
        const WakeupCall::Update update = alarm.Set(c.text, c.format, c.zoneNow);
        EXPECT_FALSE(update.invalidTime);
        EXPECT_EQ(update.alarmText, c.alarmText);
        EXPECT_EQ(update.remaining, c.remaining);
        ExpectSameSecond(alarm.WakeupAt(), c.wakeupAt);
        EXPECT_EQ(alarm.CurrentState(), State::Armed);
        EXPECT_EQ(alarm.EnabledButtons(), kArmedBeforeRing);
    }
}

TEST(WakeupCallSet, TextThatIsNoTimeAsksForTheMessageAndChangesNothing) {
    // Empty text, a lone newline, words, hour 25, minute 61, an unknown suffix and two suffixes
    // all fail; the loop variable is a std::string so the trace can join it.
    for (const std::string text : {"", "\n", "seven", "25:00", "07:61", "07:00 xm", "12:00 am pm"}) {
        SCOPED_TRACE("text '" + text + "'");
        WakeupCall alarm;
        const WakeupCall::Update update = alarm.Set(text, k12, June(15, 7, 0, 0));
        EXPECT_TRUE(update.invalidTime);
        EXPECT_FALSE(update.alarmText.has_value());
        EXPECT_FALSE(update.remaining.has_value());
        EXPECT_EQ(alarm.WakeupAt(), 0.0);
        EXPECT_EQ(alarm.CurrentState(), State::Idle);
        EXPECT_EQ(alarm.EnabledButtons(), kIdleButtons);
        // and the alarm stays silent
        EXPECT_FALSE(alarm.Tick(June(15, 7, 0, 1)).ring);
    }
}

// --- the tick ------------------------------------------------------------

// One step of a run: a tick at a moment, or a button.
struct Step {
    // Fields are given in order, so a step lists the expected state and ring after the kind and
    // moment; button steps pass 0 as the moment, which RunSteps does not use for them.
    enum Kind { Tick, Snooze, Cancel } kind;
    SerialDate zoneNow = 0;  // for Tick
    // expectations
    State state;
    bool ring = false;
    std::optional<std::string> remaining = std::nullopt;  // nullopt: countdown keeps its text
    std::optional<std::string> alarmText = std::nullopt;
};

// Applies each step to the one alarm in turn, so every expectation depends on the steps before it.
// State, ring and countdown are checked on each step; a tick must never rewrite the alarm text,
// and a button's alarm text is checked only when the step gives one.
void RunSteps(WakeupCall& alarm, const std::vector<Step>& steps) {
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        WakeupCall::Update update;
        switch (step.kind) {
        case Step::Tick: update = alarm.Tick(step.zoneNow); break;
        case Step::Snooze: update = alarm.Snooze(k12); break;
        case Step::Cancel: update = alarm.Cancel(); break;
        }
        EXPECT_EQ(alarm.CurrentState(), step.state);
        EXPECT_EQ(update.ring, step.ring);
        // Optionals are compared, so a step expecting nullopt fails when the update carries any
        // countdown text, even an unchanged one.
        EXPECT_EQ(update.remaining, step.remaining);
        if (step.kind == Step::Tick) {
            EXPECT_FALSE(update.alarmText.has_value());
        }
        if (step.alarmText) {
            EXPECT_EQ(update.alarmText, step.alarmText);
        }
    }
}

// Set at 07:00:30 arms tomorrow, yet the tick at 07:00:31 still rings because it falls in the
// alarm's minute, and the ring lasts through 07:00:59. From 07:01:00 the countdown is the distance
// to the armed moment, 16 June 07:00, so it reads 23:59:00.
TEST(WakeupCallTick, PresentMinuteRingsOnTheNextTickAndAgainTheNextDay) {
    WakeupCall alarm;
    alarm.Set("07:00", k24, June(15, 7, 0, 30));
    RunSteps(alarm, {
        {Step::Tick, June(15, 7, 0, 31), State::Ringing, true},
        {Step::Tick, June(15, 7, 0, 59), State::Ringing, true},
        {Step::Tick, June(15, 7, 1, 0), State::Armed, false, "23:59:00"},
        {Step::Tick, June(16, 6, 59, 59), State::Armed, false, "00:00:01"},
        {Step::Tick, June(16, 7, 0, 0), State::Ringing, true},
    });
}

// Armed for today's 07:00, the alarm keeps that moment after it rings: 07:01:00 shows 00:01:00 and
// 16 June 06:59:00 shows 23:59:00. Each later day's 07:00 minute rings on any tick within it, even
// a tick a whole day after the last.
TEST(WakeupCallTick, ArmedAlarmRingsEveryDayAndCountsTheTimeSinceIt) {
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 0, 0));
    RunSteps(alarm, {
        {Step::Tick, June(15, 6, 59, 59), State::Armed, false, "00:00:01"},
        {Step::Tick, June(15, 7, 0, 0), State::Ringing, true},
        {Step::Tick, June(15, 7, 1, 0), State::Armed, false, "00:01:00"},     // since the alarm
        {Step::Tick, June(16, 6, 59, 0), State::Armed, false, "23:59:00"},    // since yesterday's
        {Step::Tick, June(16, 7, 0, 10), State::Ringing, true},
        {Step::Tick, June(17, 7, 0, 10), State::Ringing, true},
    });
}

// A ringing tick gives no countdown text, so the label keeps the 00:00:01 of the last armed tick.
TEST(WakeupCallTick, CountdownKeepsItsTextWhileRinging) {
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 59, 40));
    RunSteps(alarm, {
        {Step::Tick, June(15, 6, 59, 59), State::Armed, false, "00:00:01"},
        {Step::Tick, June(15, 7, 0, 0), State::Ringing, true, std::nullopt},
        {Step::Tick, June(15, 7, 0, 30), State::Ringing, true, std::nullopt},
    });
}

// Snooze during the 07:00 ring stops the sound and arms 07:10:00, ten minutes after the ringing
// minute's start rather than after the 07:00:05 tick, so 07:00:06 shows 00:09:54. Snoozing the
// snoozed ring moves on to 07:20.
TEST(WakeupCallTick, SnoozeInTheRingingMinuteStopsItAndShowsAboutTenMinutes) {
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 59, 40));
    alarm.Tick(June(15, 7, 0, 5));
    const WakeupCall::Update snoozed = alarm.Snooze(k12);
    EXPECT_TRUE(snoozed.stopSound);
    EXPECT_FALSE(snoozed.showMap);
    EXPECT_EQ(snoozed.alarmText, "07:10 am");
    ExpectSameSecond(alarm.WakeupAt(), June(15, 7, 10, 0));
    RunSteps(alarm, {
        {Step::Tick, June(15, 7, 0, 6), State::Armed, false, "00:09:54"},
        {Step::Tick, June(15, 7, 9, 59), State::Armed, false, "00:00:01"},
        {Step::Tick, June(15, 7, 10, 0), State::Ringing, true},
        {Step::Snooze, 0, State::Armed, false, std::nullopt, "07:20 am"},
    });
}

// The ring came from tomorrow's alarm, but the snooze counts from today's ringing minute, so
// 07:00:32 shows 00:09:28 to 07:10:00.
TEST(WakeupCallTick, SnoozeOfTheAlarmSetForThePresentMinute) {
    // Armed for tomorrow 07:00, rung at once: the snooze rings today at 07:10.
    WakeupCall alarm;
    alarm.Set("07:00", k24, June(15, 7, 0, 30));
    alarm.Tick(June(15, 7, 0, 31));
    EXPECT_EQ(alarm.Snooze(k24).alarmText, "07:10");
    RunSteps(alarm, {
        {Step::Tick, June(15, 7, 0, 32), State::Armed, false, "00:09:28"},
        {Step::Tick, June(15, 7, 10, 0), State::Ringing, true},
    });
}

// The place's clock is the host's plus the selected place's offset; choosing
// another place moves the moment at which the alarm rings.
TEST(WakeupCallTick, ChangingThePlaceMovesTheRingMoment) {
    // Ticks every host minute from 05:01 to 09:00 with the place's clock shifted by the new
    // offset, and keeps the first host moment that rings; with +60 the place reads 07:00 at host
    // 06:00. A run that never rings leaves 0 and fails the comparison.
    struct Case {
        const char* name;
        int newOffsetMinutes;  // place offset after the change; 0 before it
        SerialDate firstRingHostTime;
    };
    const std::vector<Case> cases = {
        {"an hour east rings an hour sooner", 60, June(15, 6, 0, 0)},
        {"an hour west rings an hour later", -60, June(15, 8, 0, 0)},
        {"half an hour east", 30, June(15, 6, 30, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WakeupCall alarm;
        alarm.Set("07:00 am", k12, June(15, 5, 0, 0));  // offset 0: place time == host time
        SerialDate firstRing = 0;
        for (int minute = 1; minute <= 4 * 60 && firstRing == 0; ++minute) {
            const SerialDate hostNow = June(15, 5, 0, 0) + MakeTime(0, minute, 0);
            if (alarm.Tick(hostNow + MakeTime(0, c.newOffsetMinutes, 0)).ring) firstRing = hostNow;
        }
        ExpectSameSecond(firstRing, c.firstRingHostTime);
    }
}

// --- a minute slept through --------------------------------------------------

// A late ring lasts a minute from the tick that found it; the ring's start and
// end are told once each, so the notice is shown and withdrawn once.
TEST(WakeupCallLate, RingsForAMinuteFromTheTickThatFindsIt) {
    // Set at 06:59:40, the alarm gets its first tick at 07:04:30, and 4 minutes 30 seconds late
    // reports 4 whole minutes. The late ring runs until 07:05:30, a minute after that tick, and
    // minutesLate is given only with the ring's start.
    struct Row {
        SerialDate zoneNow;
        bool ring, begins, ends;
        int minutesLate;
    };
    const std::vector<Row> rows = {
        {June(15, 7, 4, 30), true, true, false, 4},   // woke 4 min 30 s after 07:00
        {June(15, 7, 5, 29), true, false, false, 0},
        {June(15, 7, 5, 30), false, false, true, 0},  // its minute is over
        {June(15, 7, 5, 31), false, false, false, 0},
    };
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 59, 40));
    for (const Row& row : rows) {
        SCOPED_TRACE(timecalc::Format(row.zoneNow, "hh:mm:ss"));
        const WakeupCall::Update update = alarm.Tick(row.zoneNow);
        EXPECT_EQ(update.ring, row.ring);
        EXPECT_EQ(update.ringBegins, row.begins);
        EXPECT_EQ(update.ringEnds, row.ends);
        EXPECT_EQ(update.minutesLate, row.minutesLate);
    }
}

// Ten minutes from the late ring's minute 07:04 gives 07:14; ringEnds withdraws the notice, and
// 07:04:31 shows 00:09:29.
TEST(WakeupCallLate, SnoozeCountsTenMinutesFromTheLateRing) {
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 59, 40));
    alarm.Tick(June(15, 7, 4, 30));
    const WakeupCall::Update snoozed = alarm.Snooze(k12);
    EXPECT_TRUE(snoozed.ringEnds);
    EXPECT_EQ(snoozed.alarmText, "07:14 am");
    RunSteps(alarm, {
        {Step::Tick, June(15, 7, 4, 31), State::Armed, false, "00:09:29"},
        {Step::Tick, June(15, 7, 14, 0), State::Ringing, true},
    });
}

// A new place moves the place's clock without time passing.
TEST(WakeupCallLate, ClockMovedByAnotherPlaceDoesNotLookBack) {
    // ClockMoved keeps the next tick from treating the jump past 07:00 as a slept-through minute,
    // so neither tick rings and the next ring is 16 June 07:00.
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 50, 0));
    alarm.ClockMoved();  // an hour east: 06:50 becomes 07:50
    EXPECT_FALSE(alarm.Tick(June(15, 7, 50, 0)).ring);
    EXPECT_FALSE(alarm.Tick(June(15, 7, 50, 1)).ring);
    EXPECT_TRUE(alarm.Tick(June(16, 7, 0, 0)).ring);
}

// The title names the lateness only when minutesLate is not 0, with "minute" for 1 and "minutes"
// for 4; the body is the same either way.
TEST(WakeupCallTexts, NoticeSaysWhenAndWhereAndHowLate) {
    using Notice = WakeupCall::Notice;
    EXPECT_EQ(WakeupCall::NoticeOf("07:00 am", "Osaka (Japan)", 0),
              (Notice{"Wakeup Call", "07:00 am in Osaka (Japan)"}));
    EXPECT_EQ(WakeupCall::NoticeOf("07:00 am", "Osaka (Japan)", 4),
              (Notice{"Wakeup Call 07:00 am (4 minutes late)", "07:00 am in Osaka (Japan)"}));
    EXPECT_EQ(WakeupCall::NoticeOf("19:00", "Lima (Peru)", 1),
              (Notice{"Wakeup Call 19:00 (1 minute late)", "19:00 in Lima (Peru)"}));
}

// --- buttons through every transition -------------------------------------

TEST(WakeupCallButtons, FollowEveryTransition) {
    // Rows run in order on one alarm, each starting from the state the last left. Snooze reports
    // stopSound and Cancel reports both stopSound and showMap, even before any ring, while Snooze
    // and Cancel in Idle and Snooze before the first ring change nothing and report neither.
    enum Action { SetAt, TickAt, Snooze, Cancel };
    struct Row {
        const char* name;
        Action action;
        SerialDate zoneNow;  // SetAt and TickAt
        State state;
        Buttons buttons;
        bool stopSound = false;
        bool showMap = false;
    };
    const std::vector<Row> rows = {
        {"start", TickAt, June(15, 6, 0, 0), State::Idle, kIdleButtons},
        {"Set in Idle arms", SetAt, June(15, 6, 0, 0), State::Armed, kArmedBeforeRing},
        {"a tick before the minute", TickAt, June(15, 6, 59, 59), State::Armed, kArmedBeforeRing},
        {"the minute rings", TickAt, June(15, 7, 0, 0), State::Ringing, kRungButtons},
        {"the minute passes", TickAt, June(15, 7, 1, 0), State::Armed, kRungButtons},
        {"Set is not offered when armed", SetAt, June(15, 7, 1, 0), State::Armed, kRungButtons},
        {"rings again next day", TickAt, June(16, 7, 0, 0), State::Ringing, kRungButtons},
        {"Snooze while ringing", Snooze, 0, State::Armed, kRungButtons, true},
        {"Snooze after the minute", Snooze, 0, State::Armed, kRungButtons, true},
        {"the snoozed minute rings", TickAt, June(16, 7, 20, 0), State::Ringing, kRungButtons},
        {"Cancel while ringing", Cancel, 0, State::Idle, kIdleButtons, true, true},
        {"the minute no longer rings", TickAt, June(16, 7, 20, 30), State::Idle, kIdleButtons},
        {"Snooze is not offered in Idle", Snooze, 0, State::Idle, kIdleButtons},
        {"Cancel is not offered in Idle", Cancel, 0, State::Idle, kIdleButtons},
        {"Set again", SetAt, June(16, 8, 0, 0), State::Armed, kArmedBeforeRing},
        {"Snooze is not offered before the first ring", Snooze, 0, State::Armed, kArmedBeforeRing},
        {"Cancel while armed", Cancel, 0, State::Idle, kIdleButtons, true, true},
        {"Set once more", SetAt, June(16, 8, 0, 0), State::Armed, kArmedBeforeRing},
        {"rings", TickAt, June(17, 7, 0, 0), State::Ringing, kRungButtons},
        {"passes", TickAt, June(17, 7, 1, 0), State::Armed, kRungButtons},
        {"Cancel after it rang", Cancel, 0, State::Idle, kIdleButtons, true, true},
    };
    WakeupCall alarm;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WakeupCall::Update update;
        switch (row.action) {
        // Every Set uses 07:00 am, so rows differ only by action and moment.
        case SetAt: update = alarm.Set("07:00 am", k12, row.zoneNow); break;
        case TickAt: update = alarm.Tick(row.zoneNow); break;
        case Snooze: update = alarm.Snooze(k12); break;
        case Cancel: update = alarm.Cancel(); break;
        }
        EXPECT_EQ(alarm.CurrentState(), row.state);
        EXPECT_EQ(alarm.EnabledButtons(), row.buttons);
        EXPECT_EQ(update.stopSound, row.stopSound);
        EXPECT_EQ(update.showMap, row.showMap);
        // WakeupAt is 0.0 exactly in the Idle rows: at the start and after each Cancel, and never
        // while armed or ringing.
        EXPECT_EQ(alarm.WakeupAt() == 0.0, row.state == State::Idle);
    }
}

// --- texts ----------------------------------------------------------------

TEST(WakeupCallTexts, ScrollBarWritesTheAlarmText) {
    // Minutes since midnight, 0 to 1439: in the 12-hour format 0 is "12:00 am", 719 is "11:59 am"
    // and 720 is "12:00 pm".
    struct Case {
        int minutes;
        std::string_view format;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1439, k12, "11:59 pm"}, {1439, k24, "23:59"}, {0, k12, "12:00 am"},   {0, k24, "00:00"},
        {360, k12, "06:00 am"},  {720, k12, "12:00 pm"}, {719, k12, "11:59 am"}, {1080, k24, "18:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(WakeupCall::AlarmTextOfScroll(c.minutes, c.format), c.text);
    }
}

// The place name goes on a line of its own, followed by " time".
TEST(WakeupCallTexts, PanelCaptionNamesThePlaceOnItsOwnLine) {
    EXPECT_EQ(WakeupCall::PanelCaption("Tokyo, Japan"), "Wakeup Call will occur at:\nTokyo, Japan time");
}

}  // namespace
