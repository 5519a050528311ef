// The wakeup call's state machine, driven with instants (GMT seconds) and a
// place whose offset does not change: GMT itself unless a case says
// otherwise, so that the place's clock reads as the instant. 15 June 2026
// unless a case says otherwise. The places' own changes of offset are in
// test_wakeupcall_changes.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/english_words.h"
#include "windowlogic/wakeupcall.h"
#include "tests/support/tz_reference.h"
#include "tests/support/wakeup_rings.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace {

using windowlogic::WakeupCall;
using testsupport::GmtSeconds;
using testsupport::RingsFirstAt;
using OffsetAt = WakeupCall::OffsetAt;
using State = WakeupCall::State;
using Buttons = WakeupCall::Buttons;

constexpr std::string_view k12 = timecalc::kTime12;
constexpr std::string_view k24 = timecalc::kTime24;

std::int64_t June(int day, int h, int m, int s) { return GmtSeconds(2026, 6, day, h, m, s); }

OffsetAt Fixed(int minutesEast) {
    return [minutesEast](std::int64_t) { return minutesEast; };
}
const OffsetAt kGmt = Fixed(0);

// WakeupAt as local seconds of the place's clock.
std::int64_t WakeupSeconds(const WakeupCall& alarm) { return timecalc::SecondsOfSerial(alarm.WakeupAt()); }

const Buttons kIdleButtons{.set = true, .cancel = false, .snooze = false};
const Buttons kArmedBeforeRing{.set = false, .cancel = true, .snooze = false};
const Buttons kRungButtons{.set = false, .cancel = true, .snooze = true};

// --- Set ---------------------------------------------------------------

TEST(WakeupCallSet, ArmsTheNextTimeThePlacesClockReachesTheTextsMinute) {
    struct Case {
        const char* name;
        std::int64_t now;
        int offset;  // the place's, minutes east
        std::string text;
        std::string_view format;
        std::string alarmText;   // AlarmTime rewritten
        std::int64_t wakeupAt;   // on the place's clock
        std::int64_t nextRing;   // GMT
        std::string remaining;   // AlarmRemaining
    };
    const std::vector<Case> cases = {
        {"earlier time arms tomorrow", June(15, 7, 0, 0), 0, "06:00 am\n", k12, "06:00 am", June(16, 6, 0, 0),
         June(16, 6, 0, 0), "23:00:00"},
        {"present minute arms tomorrow", June(15, 7, 0, 30), 0, "07:00", k24, "07:00", June(16, 7, 0, 0),
         June(16, 7, 0, 0), "23:59:30"},
        {"the very moment arms tomorrow", June(15, 7, 0, 0), 0, "07:00 am", k12, "07:00 am", June(16, 7, 0, 0),
         June(16, 7, 0, 0), "00:00:00"},
        {"later time arms today", June(15, 6, 59, 40), 0, "07:00 am", k12, "07:00 am", June(15, 7, 0, 0),
         June(15, 7, 0, 0), "00:00:20"},
        {"next minute", June(15, 7, 0, 59), 0, "7:01", k24, "07:01", June(15, 7, 1, 0), June(15, 7, 1, 0), "00:00:01"},
        {"seconds are dropped", June(15, 7, 0, 0), 0, "06:30:45 pm", k12, "06:30 pm", June(15, 18, 30, 0),
         June(15, 18, 30, 0), "11:30:00"},
        {"12-hour text in the 24-hour format", June(15, 7, 0, 0), 0, "6:00 pm", k24, "18:00", June(15, 18, 0, 0),
         June(15, 18, 0, 0), "11:00:00"},
        {"midnight rolls the year", GmtSeconds(2026, 12, 31, 23, 59), 0, "12:00 am", k12, "12:00 am",
         GmtSeconds(2027, 1, 1), GmtSeconds(2027, 1, 1), "00:01:00"},
        // Tokyo's clock (+9 h) reads 07:00 at 22:00 GMT the day before.
        {"on the place's clock", June(14, 21, 0, 0), 540, "07:00 am", k12, "07:00 am", June(15, 7, 0, 0),
         June(14, 22, 0, 0), "01:00:00"},
        {"the place's day, not GMT's", June(15, 20, 0, 0), 540, "06:00 am", k12, "06:00 am", June(16, 6, 0, 0),
         June(15, 21, 0, 0), "01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WakeupCall alarm;
        const WakeupCall::Update update = alarm.Set(c.text, c.format, c.now, Fixed(c.offset));
        EXPECT_FALSE(update.invalidTime);
        EXPECT_EQ(update.alarmText, c.alarmText);
        EXPECT_EQ(update.remaining, c.remaining);
        EXPECT_EQ(WakeupSeconds(alarm), c.wakeupAt);
        EXPECT_TRUE(RingsFirstAt(alarm, c.now, c.nextRing, Fixed(c.offset)));
        EXPECT_EQ(alarm.CurrentState(), State::Armed);
        EXPECT_EQ(alarm.EnabledButtons(), kArmedBeforeRing);
    }
}

TEST(WakeupCallSet, TextThatIsNoTimeAsksForTheMessageAndChangesNothing) {
    for (const std::string text : {"", "\n", "seven", "25:00", "07:61", "07:00 xm", "12:00 am pm"}) {
        SCOPED_TRACE("text '" + text + "'");
        WakeupCall alarm;
        const WakeupCall::Update update = alarm.Set(text, k12, June(15, 7, 0, 0), kGmt);
        EXPECT_TRUE(update.invalidTime);
        EXPECT_FALSE(update.alarmText.has_value());
        EXPECT_FALSE(update.remaining.has_value());
        EXPECT_EQ(alarm.WakeupAt(), 0.0);
        EXPECT_EQ(alarm.CurrentState(), State::Idle);
        EXPECT_EQ(alarm.EnabledButtons(), kIdleButtons);
        // and the alarm stays silent, with no countdown
        const WakeupCall::Update tick = alarm.Tick(June(15, 7, 0, 1), kGmt);
        EXPECT_FALSE(tick.ring);
        EXPECT_FALSE(tick.remaining.has_value());
    }
}

// --- the tick ------------------------------------------------------------

// One step of a run on GMT's clock: a tick at an instant, or a button.
struct Step {
    enum Kind { Tick, Snooze, Cancel } kind;
    std::int64_t now = 0;  // for Tick and Snooze
    // expectations
    State state;
    bool ring = false;
    std::optional<std::string> remaining = std::nullopt;  // nullopt: countdown keeps its text
    std::optional<std::string> alarmText = std::nullopt;
};

void RunSteps(WakeupCall& alarm, const std::vector<Step>& steps) {
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        WakeupCall::Update update;
        switch (step.kind) {
        case Step::Tick: update = alarm.Tick(step.now, kGmt); break;
        case Step::Snooze: update = alarm.Snooze(k12, step.now, kGmt); break;
        case Step::Cancel: update = alarm.Cancel(); break;
        }
        EXPECT_EQ(alarm.CurrentState(), step.state);
        EXPECT_EQ(update.ring, step.ring);
        EXPECT_EQ(update.remaining, step.remaining);
        EXPECT_FALSE(update.missed);
        if (step.kind == Step::Tick) {
            EXPECT_FALSE(update.alarmText.has_value());
        }
        if (step.alarmText) {
            EXPECT_EQ(update.alarmText, step.alarmText);
        }
    }
}

TEST(WakeupCallTick, PresentMinuteRingsOnTheNextTickAndAgainTheNextDay) {
    WakeupCall alarm;
    alarm.Set("07:00", k24, June(15, 7, 0, 30), kGmt);
    RunSteps(alarm, {
        {Step::Tick, June(15, 7, 0, 31), State::Ringing, true},
        {Step::Tick, June(15, 7, 0, 59), State::Ringing, true},
        {Step::Tick, June(15, 7, 1, 0), State::Armed, false, "23:59:00"},
        {Step::Tick, June(16, 6, 59, 59), State::Armed, false, "00:00:01"},
        {Step::Tick, June(16, 7, 0, 0), State::Ringing, true},
    });
}

TEST(WakeupCallTick, ArmedAlarmRingsEveryDayAndCountsTheTimeSinceIt) {
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 0, 0), kGmt);
    RunSteps(alarm, {
        {Step::Tick, June(15, 6, 59, 59), State::Armed, false, "00:00:01"},
        {Step::Tick, June(15, 7, 0, 0), State::Ringing, true},
        {Step::Tick, June(15, 7, 1, 0), State::Armed, false, "00:01:00"},     // since the alarm
        {Step::Tick, June(16, 6, 59, 0), State::Armed, false, "23:59:00"},    // since yesterday's
        {Step::Tick, June(16, 7, 0, 10), State::Ringing, true},
        {Step::Tick, June(16, 7, 0, 59), State::Ringing, true},
        {Step::Tick, June(16, 7, 1, 0), State::Armed, false, "00:01:00"},
        {Step::Tick, June(17, 7, 0, 10), State::Ringing, true},
    });
}

TEST(WakeupCallTick, CountdownKeepsItsTextWhileRinging) {
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 59, 40), kGmt);
    RunSteps(alarm, {
        {Step::Tick, June(15, 6, 59, 59), State::Armed, false, "00:00:01"},
        {Step::Tick, June(15, 7, 0, 0), State::Ringing, true, std::nullopt},
        {Step::Tick, June(15, 7, 0, 30), State::Ringing, true, std::nullopt},
    });
}

TEST(WakeupCallTick, SnoozeInTheRingingMinuteStopsItAndShowsAboutTenMinutes) {
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 59, 40), kGmt);
    alarm.Tick(June(15, 7, 0, 5), kGmt);
    const WakeupCall::Update snoozed = alarm.Snooze(k12, June(15, 7, 0, 5), kGmt);
    EXPECT_TRUE(snoozed.stopSound);
    EXPECT_TRUE(snoozed.ringEnds);
    EXPECT_FALSE(snoozed.showMap);
    EXPECT_EQ(snoozed.alarmText, "07:10 am");
    EXPECT_EQ(WakeupSeconds(alarm), June(15, 7, 10, 0));
    RunSteps(alarm, {
        {Step::Tick, June(15, 7, 0, 6), State::Armed, false, "00:09:54"},
        {Step::Tick, June(15, 7, 9, 59), State::Armed, false, "00:00:01"},
        {Step::Tick, June(15, 7, 10, 0), State::Ringing, true},
        {Step::Snooze, June(15, 7, 10, 0), State::Armed, false, std::nullopt, "07:20 am"},
    });
}

TEST(WakeupCallTick, SnoozeOfTheAlarmSetForThePresentMinute) {
    // Armed for tomorrow 07:00, rung at once: the snooze rings today at 07:10.
    WakeupCall alarm;
    alarm.Set("07:00", k24, June(15, 7, 0, 30), kGmt);
    alarm.Tick(June(15, 7, 0, 31), kGmt);
    EXPECT_EQ(alarm.Snooze(k24, June(15, 7, 0, 31), kGmt).alarmText, "07:10");
    RunSteps(alarm, {
        {Step::Tick, June(15, 7, 0, 32), State::Armed, false, "00:09:28"},
        {Step::Tick, June(15, 7, 10, 0), State::Ringing, true},
    });
}

// --- Snooze -----------------------------------------------------------------

// Snooze answers the latest ring: ten minutes after it began, or, when that
// has passed, ten minutes from now; seconds dropped. The alarm is 07:00 and
// the machine sleeps from 06:50 to `woke` (no sleep when woke is 07:00).
TEST(WakeupCallSnooze, TenMinutesAfterTheRingItAnswersNeverInThePast) {
    struct Case {
        const char* name;
        std::int64_t woke;     // first tick after 06:50, ticks every second from there
        std::int64_t snooze;   // Snooze pressed
        std::string alarmText;
        std::int64_t nextRing;
    };
    const std::vector<Case> cases = {
        {"during an on-time ring", June(15, 7, 0, 0), June(15, 7, 0, 20), "07:10 am", June(15, 7, 10, 0)},
        {"after an on-time ring", June(15, 7, 0, 0), June(15, 7, 3, 0), "07:10 am", June(15, 7, 10, 0)},
        {"long after an on-time ring", June(15, 7, 0, 0), June(15, 7, 12, 30), "07:22 am", June(15, 7, 22, 0)},
        {"during a late ring", June(15, 7, 30, 0), June(15, 7, 30, 40), "07:40 am", June(15, 7, 40, 0)},
        {"after a late ring", June(15, 7, 30, 0), June(15, 7, 31, 20), "07:40 am", June(15, 7, 40, 0)},
        {"a late ring begun within a minute", June(15, 7, 4, 30), June(15, 7, 5, 0), "07:14 am", June(15, 7, 14, 0)},
        {"long after a late ring", June(15, 7, 30, 0), June(15, 7, 45, 10), "07:55 am", June(15, 7, 55, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WakeupCall alarm;
        alarm.Set("07:00 am", k12, June(15, 6, 0, 0), kGmt);
        alarm.Tick(June(15, 6, 50, 0), kGmt);
        for (std::int64_t now = c.woke; now < c.snooze; ++now) alarm.Tick(now, kGmt);
        const WakeupCall::Update snoozed = alarm.Snooze(k12, c.snooze, kGmt);
        EXPECT_TRUE(snoozed.stopSound);
        EXPECT_EQ(snoozed.alarmText, c.alarmText);
        EXPECT_TRUE(RingsFirstAt(alarm, c.snooze, c.nextRing, kGmt));
        // It rings there, once, that same day.
        int rings = 0;
        for (std::int64_t now = c.snooze + 1; now <= c.nextRing + 120; ++now) {
            const WakeupCall::Update update = alarm.Tick(now, kGmt);
            if (update.ringBegins) {
                ++rings;
                EXPECT_EQ(now, c.nextRing);
                EXPECT_EQ(update.minutesLate, 0);
            }
        }
        EXPECT_EQ(rings, 1);
    }
}

// --- places -----------------------------------------------------------------

// The place's clock is GMT plus the place's offset; choosing another place
// moves the instant at which the alarm rings, to the next one still to come.
TEST(WakeupCallPlace, AnotherPlaceArmsTheNextInstantOnItsClock) {
    struct Case {
        const char* name;
        std::int64_t changedAt;  // PlaceChanged from GMT to the new place
        int newOffset;           // minutes east
        std::int64_t firstRing;  // GMT
    };
    const std::vector<Case> cases = {
        {"an hour east rings an hour sooner", June(15, 5, 0, 0), 60, June(15, 6, 0, 0)},
        {"an hour west rings an hour later", June(15, 5, 0, 0), -60, June(15, 8, 0, 0)},
        {"half an hour east", June(15, 5, 0, 0), 30, June(15, 6, 30, 0)},
        // 06:50 becomes 07:50 there: no late ring, the next day's
        {"where the time has just passed", June(15, 6, 50, 0), 60, June(16, 6, 0, 0)},
        // 06:59:30 becomes 07:00:30 there, within the minute: still the next day's
        {"where the minute has just begun", June(15, 6, 59, 30), 60, June(16, 6, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WakeupCall alarm;
        alarm.Set("07:00 am", k12, June(15, 4, 0, 0), kGmt);
        const OffsetAt place = Fixed(c.newOffset);
        alarm.PlaceChanged(c.changedAt, place);
        EXPECT_TRUE(RingsFirstAt(alarm, c.changedAt, c.firstRing, place));
        std::int64_t firstRing = 0;
        for (std::int64_t now = c.changedAt; now <= June(16, 9, 0, 0) && firstRing == 0; now += 10) {
            const WakeupCall::Update update = alarm.Tick(now, place);
            EXPECT_FALSE(update.missed);
            if (update.ringBegins) {
                firstRing = now;
                EXPECT_EQ(update.minutesLate, 0);
            }
        }
        EXPECT_EQ(firstRing, c.firstRing);
    }
}

TEST(WakeupCallPlace, ARingInProgressRunsOutItsMinute) {
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, June(15, 6, 0, 0), kGmt);
    EXPECT_TRUE(alarm.Tick(June(15, 7, 0, 0), kGmt).ringBegins);
    alarm.PlaceChanged(June(15, 7, 0, 10), Fixed(60));
    EXPECT_TRUE(alarm.Tick(June(15, 7, 0, 11), Fixed(60)).ring);
    EXPECT_TRUE(alarm.Tick(June(15, 7, 1, 0), Fixed(60)).ringEnds);
    EXPECT_TRUE(RingsFirstAt(alarm, June(15, 7, 1, 0), June(16, 6, 0, 0), Fixed(60)));
}

// The zone's rules read anew while running: the same OffsetAt kind of function
// gives other offsets, with no other signal.
TEST(WakeupCallPlace, RulesReadAnewMoveTheArmedInstant) {
    // Rules that put the place an hour east from the instant `from` on.
    auto eastFrom = [](std::int64_t from) -> OffsetAt {
        return [from](std::int64_t t) { return t >= from ? 60 : 0; };
    };
    {
        SCOPED_TRACE("the new instant is still to come: it rings there");
        WakeupCall alarm;
        alarm.Set("07:00 am", k12, June(15, 5, 0, 0), kGmt);
        const OffsetAt reread = eastFrom(June(1, 0, 0, 0));
        EXPECT_EQ(alarm.Tick(June(15, 5, 30, 0), reread).remaining, "00:30:00");
        EXPECT_TRUE(RingsFirstAt(alarm, June(15, 5, 30, 0), June(15, 6, 0, 0), reread));
        EXPECT_TRUE(alarm.Tick(June(15, 6, 0, 0), reread).ringBegins);
    }
    {
        SCOPED_TRACE("the new instant has passed: no late ring, the next day's");
        WakeupCall alarm;
        alarm.Set("07:00 am", k12, June(15, 5, 0, 0), kGmt);
        const OffsetAt reread = eastFrom(June(1, 0, 0, 0));
        const WakeupCall::Update update = alarm.Tick(June(15, 6, 30, 0), reread);
        EXPECT_FALSE(update.ring);
        EXPECT_FALSE(update.missed);
        EXPECT_TRUE(RingsFirstAt(alarm, June(15, 6, 30, 0), June(16, 6, 0, 0), reread));
        EXPECT_FALSE(alarm.Tick(June(15, 7, 0, 0), reread).ring);  // the old instant no longer rings
        EXPECT_TRUE(alarm.Tick(June(16, 6, 0, 0), reread).ringBegins);
    }
}

// --- a ring passed unseen ----------------------------------------------------

// A late ring lasts a minute from the tick that found it; the ring's start and
// end are told once each, so the notice is shown and withdrawn once.
TEST(WakeupCallLate, RingsForAMinuteFromTheTickThatFindsIt) {
    struct Row {
        std::int64_t now;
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
    alarm.Set("07:00 am", k12, June(15, 6, 59, 40), kGmt);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.now);
        const WakeupCall::Update update = alarm.Tick(row.now, kGmt);
        EXPECT_EQ(update.ring, row.ring);
        EXPECT_EQ(update.ringBegins, row.begins);
        EXPECT_EQ(update.ringEnds, row.ends);
        EXPECT_EQ(update.minutesLate, row.minutesLate);
        EXPECT_FALSE(update.missed);
    }
}

// The first tick after the alarm instant, its last before at 06:59:40.
TEST(WakeupCallLate, LateUpToSixtyMinutesOtherwiseMissed) {
    struct Case {
        std::int64_t woke;
        bool ring;
        int minutesLate;
        bool missed;
    };
    const std::vector<Case> cases = {
        {June(15, 7, 0, 59), true, 0, false},   // within the alarm minute: on time
        {June(15, 7, 1, 0), true, 1, false},
        {June(15, 7, 4, 10), true, 4, false},
        {June(15, 8, 0, 59), true, 60, false},
        {June(15, 8, 1, 0), false, 0, true},
        {June(15, 8, 1, 10), false, 0, true},
        {June(15, 23, 0, 0), false, 0, true},
        // asleep for days: counted from the latest day's 07:00
        {June(18, 7, 10, 0), true, 10, false},
        {June(18, 9, 0, 0), false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.woke);
        WakeupCall alarm;
        alarm.Set("07:00 am", k12, June(15, 6, 59, 40), kGmt);
        const WakeupCall::Update update = alarm.Tick(c.woke, kGmt);
        EXPECT_EQ(update.ring, c.ring);
        EXPECT_EQ(update.ringBegins, c.ring);
        EXPECT_EQ(update.minutesLate, c.minutesLate);
        EXPECT_EQ(update.missed, c.missed);
        EXPECT_EQ(update.remaining.has_value(), !c.ring);
        // The next day's is armed either way, and the missed one never rings.
        const std::int64_t nextDay = (c.woke / 86400 + 1) * 86400 + 7 * 3600;
        EXPECT_TRUE(RingsFirstAt(alarm, c.woke, nextDay, kGmt));
        bool rangAgain = false;
        for (std::int64_t now = c.woke + 60; now < nextDay; now += 60) rangAgain |= alarm.Tick(now, kGmt).ring;
        EXPECT_FALSE(rangAgain);
        EXPECT_TRUE(alarm.Tick(nextDay, kGmt).ringBegins);
    }
}

// --- the host clock set back --------------------------------------------------

// Rung at 07:00 (ticks every second), the clock is set back at 07:01:30 by
// some amount and runs on past 07:00 again: no second ring that day, the
// countdown shows the time since the ring, and the next day's rings.
TEST(WakeupCallSetBack, AnInstantThatRangDoesNotRingAgain) {
    for (const std::int64_t setBack : {std::int64_t{70}, std::int64_t{120}, std::int64_t{3600}, std::int64_t{86400}}) {
        SCOPED_TRACE(setBack);
        WakeupCall alarm;
        alarm.Set("07:00 am", k12, June(15, 6, 59, 0), kGmt);
        int rings = 0;
        for (std::int64_t now = June(15, 6, 59, 1); now <= June(15, 7, 1, 30); ++now) {
            rings += alarm.Tick(now, kGmt).ringBegins;
        }
        EXPECT_EQ(rings, 1);
        const std::int64_t setBackTo = June(15, 7, 1, 30) - setBack;
        EXPECT_EQ(alarm.Tick(setBackTo, kGmt).remaining, timecalc::Format((setBackTo - June(15, 7, 0, 0)) / 86400.0,
                                                                          timecalc::kDifference));
        for (std::int64_t now = setBackTo + 1; now <= June(15, 7, 2, 0); ++now) {
            const WakeupCall::Update update = alarm.Tick(now, kGmt);
            EXPECT_FALSE(update.ring) << now;
            EXPECT_FALSE(update.missed) << now;
        }
        EXPECT_TRUE(RingsFirstAt(alarm, June(15, 7, 2, 0), June(16, 7, 0, 0), kGmt));
        EXPECT_TRUE(alarm.Tick(June(16, 7, 0, 0), kGmt).ringBegins);
    }
}

// Set at 06:00 for 07:00, then the clock is set back by a day or more: the
// next 07:00 to come rings, not the one a day or more ahead.
TEST(WakeupCallSetBack, AnInstantNotYetRungIsFoundAgain) {
    for (const int days : {1, 3}) {
        SCOPED_TRACE(days);
        WakeupCall alarm;
        alarm.Set("07:00 am", k12, June(15, 6, 0, 0), kGmt);
        const std::int64_t setBackTo = June(15, 6, 0, 0) - days * 86400;
        EXPECT_EQ(alarm.Tick(setBackTo, kGmt).remaining, "01:00:00");
        EXPECT_TRUE(RingsFirstAt(alarm, setBackTo, June(15 - days, 7, 0, 0), kGmt));
        EXPECT_TRUE(alarm.Tick(June(15 - days, 7, 0, 0), kGmt).ringBegins);
    }
}

// --- texts ----------------------------------------------------------------

TEST(WakeupCallTexts, NoticeSaysWhenAndWhereAndHowLateOrMissed) {
    using Notice = WakeupCall::Notice;
    struct Case {
        std::string_view alarmText, place;
        int minutesLate;
        bool missed;
        Notice notice;
    };
    const std::vector<Case> cases = {
        {"07:00 am", "Osaka (Japan)", 0, false, {"Wakeup Call", "07:00 am in Osaka (Japan)", true}},
        {"07:00 am", "Osaka (Japan)", 4, false,
         {"Wakeup Call 07:00 am (4 minutes late)", "07:00 am in Osaka (Japan)", true}},
        {"19:00", "Lima (Peru)", 60, false, {"Wakeup Call 19:00 (60 minutes late)", "19:00 in Lima (Peru)", true}},
        {"07:00 am", "Osaka (Japan)", 0, true, {"Wakeup Call 07:00 am missed", "07:00 am in Osaka (Japan)", false}},
        {"19:00", "Lima (Peru)", 0, true, {"Wakeup Call 19:00 missed", "19:00 in Lima (Peru)", false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WakeupCall::NoticeOf(c.alarmText, c.place, c.minutesLate, c.missed, testsupport::EnglishWords()), c.notice);
    }
    // A minute late is the one-count form of the same counted text, as a
    // catalogue gives it (English's own says "1 minute late").
    windowlogic::Words words = testsupport::EnglishWords();
    words.minutesLate = [](int n) { return n == 1 ? std::string("Wakeup Call %1 (a minute late)") : std::string("?"); };
    EXPECT_EQ(WakeupCall::NoticeOf("19:00", "Lima (Peru)", 1, false, words).title, "Wakeup Call 19:00 (a minute late)");
}

// --- buttons through every transition -------------------------------------

TEST(WakeupCallButtons, FollowEveryTransition) {
    enum Action { SetAt, TickAt, Snooze, Cancel };
    struct Row {
        const char* name;
        Action action;
        std::int64_t now;  // SetAt, TickAt and Snooze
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
        {"Snooze while ringing", Snooze, June(16, 7, 0, 1), State::Armed, kRungButtons, true},
        {"Snooze after the minute", Snooze, June(16, 7, 1, 30), State::Armed, kRungButtons, true},
        {"the snoozed minute rings", TickAt, June(16, 7, 10, 0), State::Ringing, kRungButtons},
        {"Cancel while ringing", Cancel, 0, State::Idle, kIdleButtons, true, true},
        {"the minute no longer rings", TickAt, June(16, 7, 10, 30), State::Idle, kIdleButtons},
        {"Snooze is not offered in Idle", Snooze, June(16, 7, 10, 30), State::Idle, kIdleButtons},
        {"Cancel is not offered in Idle", Cancel, 0, State::Idle, kIdleButtons},
        {"Set again", SetAt, June(16, 8, 0, 0), State::Armed, kArmedBeforeRing},
        {"Snooze is not offered before the first ring", Snooze, June(16, 8, 0, 1), State::Armed, kArmedBeforeRing},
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
        case SetAt: update = alarm.Set("07:00 am", k12, row.now, kGmt); break;
        case TickAt: update = alarm.Tick(row.now, kGmt); break;
        case Snooze: update = alarm.Snooze(k12, row.now, kGmt); break;
        case Cancel: update = alarm.Cancel(); break;
        }
        EXPECT_EQ(alarm.CurrentState(), row.state);
        EXPECT_EQ(alarm.EnabledButtons(), row.buttons);
        EXPECT_EQ(update.stopSound, row.stopSound);
        EXPECT_EQ(update.showMap, row.showMap);
        EXPECT_EQ(alarm.WakeupAt() == 0.0, row.state == State::Idle);
        // Set, it answers the next tick with its countdown or its ring; idle, with nothing.
        const WakeupCall::Update next = WakeupCall(alarm).Tick(row.now + 1, kGmt);
        EXPECT_EQ(next.ring || next.remaining.has_value(), row.state != State::Idle);
    }
}

// --- texts ----------------------------------------------------------------

TEST(WakeupCallTexts, ScrollBarWritesTheAlarmText) {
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

TEST(WakeupCallTexts, PanelCaptionNamesThePlaceOnItsOwnLineUnbroken) {
    // The place's name with no-break spaces: a caption too long for a line
    // breaks before "time", never inside the name or its parentheses.
    EXPECT_EQ(WakeupCall::PanelCaption("Tokyo, Japan", testsupport::EnglishWords()),
              "Wakeup Call will occur at:\nTokyo,\xC2\xA0Japan time");
    EXPECT_EQ(WakeupCall::PanelCaption("Pago Pago (American Samoa)", testsupport::EnglishWords()),
              "Wakeup Call will occur at:\nPago\xC2\xA0Pago\xC2\xA0(American\xC2\xA0Samoa) time");
    // Nor after a hyphen, nor between two characters of the CJK scripts (an
    // added city named in Japanese): a word joiner (U+2060) holds them.
    EXPECT_EQ(WakeupCall::PanelCaption("M\u00FClheim (Ruhr) (Nordrhein-Westfalen, Deutschland)",
                                       testsupport::EnglishWords()),
              "Wakeup Call will occur at:\nM\u00FClheim\xC2\xA0(Ruhr)\xC2\xA0(Nordrhein-\u2060Westfalen,"
              "\xC2\xA0" "Deutschland) time");
    EXPECT_EQ(WakeupCall::PanelCaption("\u5927\u962A\u5E02 (\u5927\u962A\u5E9C, \u65E5\u672C)",
                                       testsupport::EnglishWords()),
              "Wakeup Call will occur at:\n\u5927\u2060\u962A\u2060\u5E02\xC2\xA0(\u5927\u2060\u962A\u2060"
              "\u5E9C,\xC2\xA0\u65E5\u2060\u672C) time");
}

}  // namespace
