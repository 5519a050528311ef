// The wakeup call across the places' own changes of offset, the place being
// a zone of the tz database read through the C library: TZ set for the case,
// the offset at an instant localtime_r's tm_gmtoff. The expected instants
// come from the C library too (its readings and the changes found by
// bisection in tz_reference.h), never from the lookup the alarm uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "windowlogic/wakeupcall.h"
#include "tests/support/tz_reference.h"
#include "tests/support/wakeup_rings.h"
#include "timecalc/format.h"

namespace {

using windowlogic::WakeupCall;
using testsupport::CLocalSeconds;
using testsupport::CLocalTime;
using testsupport::COffsetMinutes;
using testsupport::GmtSeconds;
using testsupport::RingsFirstAt;
using testsupport::ScopedTz;

constexpr std::string_view k12 = timecalc::kTime12;
constexpr std::string_view k24 = timecalc::kTime24;

// The place: the present TZ, as the C library reads it.
const WakeupCall::OffsetAt kPlace = COffsetMinutes;

// A local reading as an alarm text on the 24-hour clock.
std::string AlarmTextOf(std::int64_t localSeconds) {
    const std::int64_t minuteOfDay = (localSeconds % 86400 + 86400) % 86400 / 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minuteOfDay / 60),
                  static_cast<int>(minuteOfDay % 60));
    return text;
}

// The countdown's text for a time to go: "hh:mm:ss", whole days dropped.
std::string Countdown(std::int64_t seconds) {
    return timecalc::Format(static_cast<double>(seconds) / 86400.0, timecalc::kDifference);
}

// What a run of ticks heard.
struct Heard {
    std::vector<std::int64_t> ringBegins;  // instants of the ticks where a ring began
    std::vector<int> minutesLate;          // of each
    std::int64_t ringTicks = 0;            // ticks that rang
    int missed = 0;
};

void Hear(Heard& heard, std::int64_t now, const WakeupCall::Update& update) {
    if (update.ringBegins) {
        heard.ringBegins.push_back(now);
        heard.minutesLate.push_back(update.minutesLate);
    }
    heard.ringTicks += update.ring;
    heard.missed += update.missed;
}

// Ticks from `from` to `to`: every second within two minutes of any of
// `near`, every five minutes elsewhere.
Heard TickThrough(WakeupCall& alarm, std::int64_t from, std::int64_t to, const std::vector<std::int64_t>& near) {
    Heard heard;
    for (std::int64_t now = from; now <= to;) {
        Hear(heard, now, alarm.Tick(now, kPlace));
        bool close = false;
        for (const std::int64_t instant : near) close |= now + 300 > instant - 120 && now < instant + 120;
        now += close ? 1 : 300;
    }
    return heard;
}

// For every zone that changes its offset in 2026-2028 and each change: an
// alarm set three hours before, at a time inside the span the change skips or
// repeats, rings exactly once, on time, for one minute, with a tick every
// second near the change and near both showings of a repeated time.
TEST(WakeupCallChanges, SkippedAndRepeatedTimesRingOnceInEveryZone) {
    int zones = 0, skips = 0, repeats = 0;
    for (const std::string& zone : testsupport::Zone1970Names()) {
        ScopedTz tz(zone.c_str());
        const std::vector<testsupport::Change> changes = testsupport::ChangesOf2026To2028();
        zones += !changes.empty();
        int wrong = 0;
        for (const testsupport::Change& change : changes) {
            const bool skip = change.after > change.before;
            const long low = std::min(change.before, change.after), high = std::max(change.before, change.after);
            // The middle of the span, on a whole minute.
            const std::int64_t reading = (change.at + (low + high) / 2) / 60 * 60;
            // Skipped: the change itself; repeated: both showings from the C library.
            const std::int64_t expected = skip ? change.at : reading - change.before;
            const std::int64_t second = skip ? change.at : reading - change.after;
            ASSERT_TRUE(skip || (CLocalSeconds(expected) == reading && CLocalSeconds(second) == reading)) << zone;
            skips += skip;
            repeats += !skip;

            WakeupCall alarm;
            const std::int64_t setAt = change.at - 3 * 3600;
            // The countdown shows the real time to the expected instant.
            const std::string countdown = alarm.Set(AlarmTextOf(reading), k24, setAt, kPlace).remaining.value_or("");
            const bool armedRight = countdown == Countdown(expected - setAt);
            const Heard heard = TickThrough(alarm, setAt + 1, change.at + 3 * 3600, {change.at, expected, second});
            const bool right = armedRight && heard.ringBegins == std::vector<std::int64_t>{expected} &&
                               heard.minutesLate == std::vector<int>{0} && heard.ringTicks == 60 && heard.missed == 0;
            if (!right && ++wrong <= 2) {
                ADD_FAILURE() << zone << " " << AlarmTextOf(reading) << (skip ? " skipped" : " repeated")
                              << " at change " << change.at << ": counting down " << countdown
                              << ", rang " << heard.ringBegins.size() << " times, first at "
                              << (heard.ringBegins.empty() ? 0 : heard.ringBegins[0]) << ", expected " << expected
                              << "; ticks ringing " << heard.ringTicks << ", missed " << heard.missed;
            }
        }
    }
    EXPECT_GT(zones, 80);
    EXPECT_GT(skips, 200);
    EXPECT_GT(repeats, 200);
}

// For every zone and change: asleep from three hours before the change until
// after an alarm two hours after it. Woken 20 minutes after the alarm's
// instant, it rings once, 20 minutes late; woken 61 minutes after, it says
// the ring was missed and stays silent.
TEST(WakeupCallChanges, ASleepAcrossTheChangeRingsLateOrReportsItMissed) {
    int runs = 0;
    for (const std::string& zone : testsupport::Zone1970Names()) {
        ScopedTz tz(zone.c_str());
        int wrong = 0;
        for (const testsupport::Change& change : testsupport::ChangesOf2026To2028()) {
            const std::int64_t alarmAt = (change.at + 2 * 3600) / 60 * 60;  // a whole minute on every clock in use
            for (const int wokeMinutes : {20, 61}) {
                ++runs;
                WakeupCall alarm;
                const std::int64_t setAt = change.at - 3 * 3600;
                alarm.Set(AlarmTextOf(CLocalSeconds(alarmAt)), k24, setAt, kPlace);
                Heard heard;
                Hear(heard, setAt + 1, alarm.Tick(setAt + 1, kPlace));
                const std::int64_t woke = alarmAt + wokeMinutes * 60 + 5;
                for (std::int64_t now = woke; now < woke + 180; ++now) Hear(heard, now, alarm.Tick(now, kPlace));
                const bool late = wokeMinutes <= 60;
                const bool right = late ? heard.ringBegins == std::vector<std::int64_t>{woke} &&
                                              heard.minutesLate == std::vector<int>{wokeMinutes} &&
                                              heard.ringTicks == 60 && heard.missed == 0
                                        : heard.ringBegins.empty() && heard.missed == 1;
                if (!right && ++wrong <= 2) {
                    ADD_FAILURE() << zone << " alarm " << AlarmTextOf(CLocalSeconds(alarmAt)) << " after change "
                                  << change.at << ", woke " << wokeMinutes << " min after: rang "
                                  << heard.ringBegins.size() << " times, missed " << heard.missed;
                }
            }
        }
    }
    EXPECT_GT(runs, 400);
}

// New York and Lord Howe in 2027, and Tokyo, which keeps one offset.
struct NamedRun {
    const char* name;
    const char* zone;
    std::string alarmText;  // 12-hour clock
    std::int64_t setAt;
    std::vector<std::pair<std::int64_t, std::int64_t>> awake;  // spans of ticks every second, [from:to]
    std::vector<std::int64_t> rings;                           // instants at which a ring begins
    std::vector<int> minutesLate;
};

TEST(WakeupCallChanges, RingsOnceAtTheExpectedInstantInNamedPlaces) {
    const std::vector<NamedRun> runs = {
        // 02:30 does not exist on 14 March: it rings at the change, 03:00 EDT.
        {"New York 02:30 am, clocks go forward", "America/New_York", "02:30 am", GmtSeconds(2027, 3, 14, 4, 0),
         {{GmtSeconds(2027, 3, 14, 4, 0, 1), GmtSeconds(2027, 3, 14, 9, 0)}}, {GmtSeconds(2027, 3, 14, 7, 0)}, {0}},
        // 02:00 to 02:29 do not exist on 3 October: they ring at 02:30 LHDT.
        {"Lord Howe 02:00 am, clocks go forward", "Australia/Lord_Howe", "02:00 am", GmtSeconds(2027, 10, 2, 12, 0),
         {{GmtSeconds(2027, 10, 2, 12, 0, 1), GmtSeconds(2027, 10, 2, 17, 0)}}, {GmtSeconds(2027, 10, 2, 15, 30)}, {0}},
        {"Lord Howe 02:29 am, clocks go forward", "Australia/Lord_Howe", "02:29 am", GmtSeconds(2027, 10, 2, 12, 0),
         {{GmtSeconds(2027, 10, 2, 12, 0, 1), GmtSeconds(2027, 10, 2, 17, 0)}}, {GmtSeconds(2027, 10, 2, 15, 30)}, {0}},
        // 01:30 shows twice on 7 November, at 05:30 and 06:30 GMT: it rings at the first.
        {"New York 01:30 am, clocks go back", "America/New_York", "01:30 am", GmtSeconds(2027, 11, 7, 4, 0),
         {{GmtSeconds(2027, 11, 7, 4, 0, 1), GmtSeconds(2027, 11, 7, 9, 0)}}, {GmtSeconds(2027, 11, 7, 5, 30)}, {0}},
        // 01:45 shows twice on 4 April, at 14:45 and 15:15 GMT.
        {"Lord Howe 01:45 am, clocks go back", "Australia/Lord_Howe", "01:45 am", GmtSeconds(2027, 4, 3, 12, 0),
         {{GmtSeconds(2027, 4, 3, 12, 0, 1), GmtSeconds(2027, 4, 3, 17, 0)}}, {GmtSeconds(2027, 4, 3, 14, 45)}, {0}},
        // Set between the two showings (01:10 EST), it rings at the second.
        {"New York 01:30 am set at 01:10 EST", "America/New_York", "01:30 am", GmtSeconds(2027, 11, 7, 6, 10),
         {{GmtSeconds(2027, 11, 7, 6, 10, 1), GmtSeconds(2027, 11, 7, 9, 0)}}, {GmtSeconds(2027, 11, 7, 6, 30)}, {0}},
        // Asleep from 00:30 EST to 07:20 EDT: 20 minutes late, and so a week later.
        {"New York 07:00 am, asleep across the change", "America/New_York", "07:00 am", GmtSeconds(2027, 3, 14, 5, 0),
         {{GmtSeconds(2027, 3, 14, 5, 0, 1), GmtSeconds(2027, 3, 14, 5, 30)},
          {GmtSeconds(2027, 3, 14, 11, 20), GmtSeconds(2027, 3, 14, 11, 25)}},
         {GmtSeconds(2027, 3, 14, 11, 20)}, {20}},
        {"New York 07:00 am, asleep a week later", "America/New_York", "07:00 am", GmtSeconds(2027, 3, 21, 4, 0),
         {{GmtSeconds(2027, 3, 21, 4, 0, 1), GmtSeconds(2027, 3, 21, 4, 30)},
          {GmtSeconds(2027, 3, 21, 11, 20), GmtSeconds(2027, 3, 21, 11, 25)}},
         {GmtSeconds(2027, 3, 21, 11, 20)}, {20}},
        // Asleep from 00:30 EST over the skipped 02:30 until 03:20 EDT.
        {"New York 02:30 am, asleep across the change", "America/New_York", "02:30 am", GmtSeconds(2027, 3, 14, 5, 0),
         {{GmtSeconds(2027, 3, 14, 5, 0, 1), GmtSeconds(2027, 3, 14, 5, 30)},
          {GmtSeconds(2027, 3, 14, 7, 20), GmtSeconds(2027, 3, 14, 7, 25)}},
         {GmtSeconds(2027, 3, 14, 7, 20)}, {20}},
    };
    for (const NamedRun& run : runs) {
        SCOPED_TRACE(run.name);
        ScopedTz tz(run.zone);
        WakeupCall alarm;
        alarm.Set(run.alarmText, k12, run.setAt, kPlace);
        Heard heard;
        for (const auto& [from, to] : run.awake) {
            for (std::int64_t now = from; now <= to; ++now) Hear(heard, now, alarm.Tick(now, kPlace));
        }
        EXPECT_EQ(heard.ringBegins, run.rings);
        EXPECT_EQ(heard.minutesLate, run.minutesLate);
        EXPECT_EQ(heard.ringTicks, 60 * static_cast<std::int64_t>(run.rings.size()));
        EXPECT_EQ(heard.missed, 0);
    }
}

// The countdown is the time between instants, across either change: an
// alarm at 07:00 set at 22:00 the evening before, and an hour later.
TEST(WakeupCallChanges, CountdownIsTheRealTimeLeft) {
    struct Case {
        const char* zone;
        std::int64_t setAt;
        std::string remaining;
        std::string anHourLater;
    };
    const std::vector<Case> cases = {
        // 22:00 EST on 13 March to 07:00 EDT: eight hours, not nine.
        {"America/New_York", GmtSeconds(2027, 3, 14, 3, 0), "08:00:00", "07:00:00"},
        // 22:00 EDT on 6 November to 07:00 EST: ten hours, not nine.
        {"America/New_York", GmtSeconds(2027, 11, 7, 2, 0), "10:00:00", "09:00:00"},
        // 22:00 LHST on 2 October to 07:00 LHDT: eight and a half hours.
        {"Australia/Lord_Howe", GmtSeconds(2027, 10, 2, 11, 30), "08:30:00", "07:30:00"},
        // 22:00 LHDT on 3 April to 07:00 LHST: nine and a half hours.
        {"Australia/Lord_Howe", GmtSeconds(2027, 4, 3, 11, 0), "09:30:00", "08:30:00"},
        {"Asia/Tokyo", GmtSeconds(2027, 3, 13, 13, 0), "09:00:00", "08:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.setAt));
        ScopedTz tz(c.zone);
        WakeupCall alarm;
        EXPECT_EQ(alarm.Set("07:00 am", k12, c.setAt, kPlace).remaining, c.remaining);
        EXPECT_EQ(alarm.Tick(c.setAt + 3600, kPlace).remaining, c.anHourLater);
    }
}

// Tokyo, alarm 07:00, asleep from 06:50 to 07:30: the late ring sounds from
// 07:30 to 07:31; Snooze pressed at 07:31:20 rings at 07:40 that same day.
TEST(WakeupCallChanges, SnoozeAfterALateRingRingsTheSameDay) {
    ScopedTz tz("Asia/Tokyo");
    WakeupCall alarm;
    alarm.Set("07:00 am", k12, GmtSeconds(2027, 3, 13, 21, 0), kPlace);  // 06:00 on the 14th in Tokyo
    alarm.Tick(GmtSeconds(2027, 3, 13, 21, 50), kPlace);
    Heard heard;
    for (std::int64_t now = GmtSeconds(2027, 3, 13, 22, 30); now < GmtSeconds(2027, 3, 13, 22, 31, 20); ++now) {
        Hear(heard, now, alarm.Tick(now, kPlace));
    }
    EXPECT_EQ(heard.minutesLate, std::vector<int>{30});
    EXPECT_EQ(alarm.Snooze(k12, GmtSeconds(2027, 3, 13, 22, 31, 20), kPlace).alarmText, "07:40 am");
    EXPECT_TRUE(RingsFirstAt(alarm, GmtSeconds(2027, 3, 13, 22, 31, 20), GmtSeconds(2027, 3, 13, 22, 40), kPlace));
    for (std::int64_t now = GmtSeconds(2027, 3, 13, 22, 31, 21); now <= GmtSeconds(2027, 3, 13, 22, 45); ++now) {
        Hear(heard, now, alarm.Tick(now, kPlace));
    }
    EXPECT_EQ(heard.ringBegins,
              (std::vector<std::int64_t>{GmtSeconds(2027, 3, 13, 22, 30), GmtSeconds(2027, 3, 13, 22, 40)}));
}

// New York, 7 November 2027: a ring at 01:25 EST (the second 01:25) snoozed
// lands at 01:35 EST, not at the first 01:35 an hour before.
TEST(WakeupCallChanges, SnoozeInTheRepeatedHourLandsOnTheSecondShowing) {
    ScopedTz tz("America/New_York");
    WakeupCall alarm;
    alarm.Set("01:25 am", k12, GmtSeconds(2027, 11, 7, 6, 0), kPlace);  // 01:00 EST
    EXPECT_TRUE(RingsFirstAt(alarm, GmtSeconds(2027, 11, 7, 6, 0), GmtSeconds(2027, 11, 7, 6, 25), kPlace));
    EXPECT_TRUE(alarm.Tick(GmtSeconds(2027, 11, 7, 6, 25), kPlace).ringBegins);
    EXPECT_EQ(alarm.Snooze(k12, GmtSeconds(2027, 11, 7, 6, 25, 30), kPlace).alarmText, "01:35 am");
    EXPECT_TRUE(RingsFirstAt(alarm, GmtSeconds(2027, 11, 7, 6, 25, 30), GmtSeconds(2027, 11, 7, 6, 35), kPlace));
    EXPECT_FALSE(alarm.Tick(GmtSeconds(2027, 11, 7, 6, 34, 59), kPlace).ring);
    EXPECT_TRUE(alarm.Tick(GmtSeconds(2027, 11, 7, 6, 35), kPlace).ringBegins);
}

// New York, 7 November 2027, 01:30 rung at its first showing (05:30 GMT):
// neither choosing New York again nor setting the clock back makes the second
// showing (06:30 GMT) ring; the next day's does.
TEST(WakeupCallChanges, TheSecondShowingDoesNotRingAfterTheFirstRang) {
    ScopedTz tz("America/New_York");
    WakeupCall alarm;
    alarm.Set("01:30 am", k12, GmtSeconds(2027, 11, 7, 4, 0), kPlace);
    Heard heard;
    for (std::int64_t now = GmtSeconds(2027, 11, 7, 5, 29); now <= GmtSeconds(2027, 11, 7, 5, 40); ++now) {
        Hear(heard, now, alarm.Tick(now, kPlace));
    }
    alarm.PlaceChanged(GmtSeconds(2027, 11, 7, 5, 40), kPlace);
    EXPECT_TRUE(RingsFirstAt(alarm, GmtSeconds(2027, 11, 7, 5, 40), GmtSeconds(2027, 11, 8, 6, 30), kPlace));
    // set back by 20 minutes, then on past both showings
    for (std::int64_t now = GmtSeconds(2027, 11, 7, 5, 20); now <= GmtSeconds(2027, 11, 7, 6, 40); ++now) {
        Hear(heard, now, alarm.Tick(now, kPlace));
    }
    alarm.PlaceChanged(GmtSeconds(2027, 11, 7, 6, 40), kPlace);
    for (std::int64_t now = GmtSeconds(2027, 11, 8, 6, 29); now <= GmtSeconds(2027, 11, 8, 6, 31); ++now) {
        Hear(heard, now, alarm.Tick(now, kPlace));
    }
    EXPECT_EQ(heard.ringBegins,
              (std::vector<std::int64_t>{GmtSeconds(2027, 11, 7, 5, 30), GmtSeconds(2027, 11, 8, 6, 30)}));
    EXPECT_EQ(heard.missed, 0);
}

}  // namespace
