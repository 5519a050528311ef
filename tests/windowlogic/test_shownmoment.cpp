// The shown moment: whole-hour steps on a place's clock and the texts about
// it. The places are zones of the tz database read through the C library (TZ
// set for the case, the offset localtime_r's tm_gmtoff); expected instants
// are checked against a plain search of the C library's readings, minute by
// minute, never against the lookup the steps use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/english_words.h"
#include "windowlogic/shownmoment.h"
#include "tests/support/tz_reference.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace {

using timecalc::kSecondsPerDay;
constexpr std::int64_t kDaySeconds = kSecondsPerDay;
using windowlogic::NextWholeHour;
using windowlogic::PreviousWholeHour;
using windowlogic::ShownMomentLine;
using testsupport::CLocalSeconds;
using testsupport::CLocalTime;
using testsupport::COffsetMinutes;
using testsupport::GmtSeconds;
using testsupport::ScopedTz;

constexpr std::string_view k12 = timecalc::kTime12;
constexpr std::string_view k24 = timecalc::kTime24;

// The place: the present TZ, as the C library reads it.
const timecalc::OffsetAt kPlace = COffsetMinutes;

// The C library's reading of an instant: "Sun 2027-03-14 03:00:00 -0400".
std::string Reading(std::int64_t gmtSeconds) {
    const std::tm local = CLocalTime(gmtSeconds);
    char text[64];
    std::strftime(text, sizeof text, "%a %Y-%m-%d %H:%M:%S %z", &local);
    return text;
}

bool CShowsWholeHour(std::int64_t gmtSeconds) {
    const std::tm local = CLocalTime(gmtSeconds);
    return local.tm_min == 0 && local.tm_sec == 0;
}

// The reference: the C library's readings searched minute by minute (the
// offsets in use are whole minutes, so whole hours fall on whole GMT minutes).
std::int64_t CNextWholeHour(std::int64_t instant) {
    std::int64_t t = (instant / 60 + 1) * 60;
    while (!CShowsWholeHour(t)) t += 60;
    return t;
}
std::int64_t CPreviousWholeHour(std::int64_t instant) {
    std::int64_t t = (instant - 1) / 60 * 60;
    while (!CShowsWholeHour(t)) t -= 60;
    return t;
}

// The C library's changes of offset of the present TZ within [from:to].
std::vector<std::int64_t> CChanges(std::int64_t from, std::int64_t to) {
    const std::vector<testsupport::CPeriod> periods = testsupport::CPeriods(from, to);
    std::vector<std::int64_t> changes;
    for (std::size_t i = 1; i < periods.size(); ++i) {
        if (periods[i].offset != periods[i - 1].offset && periods[i].from <= to) changes.push_back(periods[i].from);
    }
    return changes;
}

struct StepCase {
    const char* zone;
    std::int64_t from;
    const char* next;      // the C library's reading of NextWholeHour(from)
    const char* previous;  // and of PreviousWholeHour(from)
};

TEST(ShownMoment, WholeHourStepsAtTheEdges) {
    const StepCase cases[] = {
        // New York, the hour skipped: 02:00 EST does not exist.
        {"America/New_York", GmtSeconds(2027, 3, 14, 6, 30), "Sun 2027-03-14 03:00:00 -0400", "Sun 2027-03-14 01:00:00 -0500"},
        {"America/New_York", GmtSeconds(2027, 3, 14, 7), "Sun 2027-03-14 04:00:00 -0400", "Sun 2027-03-14 01:00:00 -0500"},
        // The hour repeated: 01:00 EDT and 01:00 EST are two instants.
        {"America/New_York", GmtSeconds(2027, 11, 7, 4, 30), "Sun 2027-11-07 01:00:00 -0400", "Sun 2027-11-07 00:00:00 -0400"},
        {"America/New_York", GmtSeconds(2027, 11, 7, 5), "Sun 2027-11-07 01:00:00 -0500", "Sun 2027-11-07 00:00:00 -0400"},
        {"America/New_York", GmtSeconds(2027, 11, 7, 6), "Sun 2027-11-07 02:00:00 -0500", "Sun 2027-11-07 01:00:00 -0400"},
        {"America/New_York", GmtSeconds(2027, 11, 7, 6, 30), "Sun 2027-11-07 02:00:00 -0500", "Sun 2027-11-07 01:00:00 -0500"},
        // The first minute of a year, and the one after it.
        {"America/New_York", GmtSeconds(2027, 1, 1, 5), "Fri 2027-01-01 01:00:00 -0500", "Thu 2026-12-31 23:00:00 -0500"},
        {"America/New_York", GmtSeconds(2027, 1, 1, 5, 1), "Fri 2027-01-01 01:00:00 -0500", "Fri 2027-01-01 00:00:00 -0500"},
        // Kolkata, half an hour off GMT: from 14:37 there.
        {"Asia/Kolkata", GmtSeconds(2027, 3, 15, 9, 7), "Mon 2027-03-15 15:00:00 +0530", "Mon 2027-03-15 14:00:00 +0530"},
        // Kathmandu's change of 1986 skipped the first hour of the year.
        {"Asia/Kathmandu", GmtSeconds(1985, 12, 31, 18), "Wed 1986-01-01 01:00:00 +0545", "Tue 1985-12-31 23:00:00 +0530"},
        {"Asia/Kathmandu", GmtSeconds(1985, 12, 31, 19, 15), "Wed 1986-01-01 02:00:00 +0545", "Tue 1985-12-31 23:00:00 +0530"},
        // Lord Howe goes back half an hour: 02:00 LHDT is never shown.
        {"Australia/Lord_Howe", GmtSeconds(2027, 4, 3, 14, 30), "Sun 2027-04-04 02:00:00 +1030", "Sun 2027-04-04 01:00:00 +1100"},
        {"Australia/Lord_Howe", GmtSeconds(2027, 4, 3, 15, 15), "Sun 2027-04-04 02:00:00 +1030", "Sun 2027-04-04 01:00:00 +1100"},
        // And forward half an hour: 02:00 LHST is skipped.
        {"Australia/Lord_Howe", GmtSeconds(2027, 10, 2, 15), "Sun 2027-10-03 03:00:00 +1100", "Sun 2027-10-03 01:00:00 +1030"},
        {"Australia/Lord_Howe", GmtSeconds(2027, 10, 2, 16), "Sun 2027-10-03 04:00:00 +1100", "Sun 2027-10-03 01:00:00 +1030"},
        // Chatham, 45 minutes off the hour.
        {"Pacific/Chatham", GmtSeconds(2027, 9, 25, 13, 45), "Sun 2027-09-26 04:00:00 +1345", "Sun 2027-09-26 02:00:00 +1245"},
        {"Pacific/Chatham", GmtSeconds(2027, 4, 3, 13, 45), "Sun 2027-04-04 03:00:00 +1245", "Sun 2027-04-04 03:00:00 +1345"},
        // Troll moves by two hours.
        {"Antarctica/Troll", GmtSeconds(2027, 3, 28, 0, 30), "Sun 2027-03-28 03:00:00 +0200", "Sun 2027-03-28 00:00:00 +0000"},
        {"Antarctica/Troll", GmtSeconds(2027, 10, 31, 0, 30), "Sun 2027-10-31 01:00:00 +0000", "Sun 2027-10-31 02:00:00 +0200"},
        // Across the date line: Apia skipped Friday 30 December 2011.
        {"Pacific/Apia", GmtSeconds(2011, 12, 30, 9, 30), "Sat 2011-12-31 00:00:00 +1400", "Thu 2011-12-29 23:00:00 -1000"},
        {"Pacific/Apia", GmtSeconds(2011, 12, 30, 10), "Sat 2011-12-31 01:00:00 +1400", "Thu 2011-12-29 23:00:00 -1000"},
    };
    for (const StepCase& c : cases) {
        ScopedTz tz(c.zone);
        SCOPED_TRACE(std::string(c.zone) + " from " + Reading(c.from));
        const std::int64_t next = NextWholeHour(c.from, kPlace);
        const std::int64_t previous = PreviousWholeHour(c.from, kPlace);
        EXPECT_EQ(Reading(next), c.next);
        EXPECT_EQ(Reading(previous), c.previous);
        EXPECT_EQ(next, CNextWholeHour(c.from));
        EXPECT_EQ(previous, CPreviousWholeHour(c.from));
    }
}

// Near every change of offset of a few zones: from a second and a minute
// either side of it and from every 13th minute within three hours of it,
// both steps agree with the C library; and stepping through the twelve hours
// either side, forward and back, meets exactly the whole hours it shows.
TEST(ShownMoment, StepsAgreeWithTheCLibraryAroundEveryChange) {
    struct ZoneSpan {
        const char* zone;
        std::int64_t from, to;
    };
    const ZoneSpan spans[] = {
        {"America/New_York", GmtSeconds(2026, 1, 1), GmtSeconds(2029, 1, 1)},
        {"Australia/Lord_Howe", GmtSeconds(2026, 1, 1), GmtSeconds(2029, 1, 1)},
        {"Pacific/Chatham", GmtSeconds(2026, 1, 1), GmtSeconds(2029, 1, 1)},
        {"Antarctica/Troll", GmtSeconds(2026, 1, 1), GmtSeconds(2029, 1, 1)},
        {"Asia/Kathmandu", GmtSeconds(1985, 12, 1), GmtSeconds(1986, 2, 1)},
        {"Pacific/Apia", GmtSeconds(2011, 12, 1), GmtSeconds(2012, 1, 15)},
    };
    int changes = 0;
    for (const ZoneSpan& span : spans) {
        ScopedTz tz(span.zone);
        for (const std::int64_t change : CChanges(span.from, span.to)) {
            ++changes;
            SCOPED_TRACE(std::string(span.zone) + " change at " + Reading(change));
            std::vector<std::int64_t> froms{change - 60, change - 1, change, change + 1, change + 60};
            for (std::int64_t from = change - 3 * 3600; from <= change + 3 * 3600; from += 13 * 60) froms.push_back(from);
            for (const std::int64_t from : froms) {
                EXPECT_EQ(Reading(NextWholeHour(from, kPlace)), Reading(CNextWholeHour(from))) << "from " << Reading(from);
                EXPECT_EQ(Reading(PreviousWholeHour(from, kPlace)), Reading(CPreviousWholeHour(from)))
                    << "from " << Reading(from);
            }

            const std::int64_t first = change - 12 * 3600, last = change + 12 * 3600;
            std::vector<std::int64_t> shown;
            for (std::int64_t t = first; t <= last; t += 60) {
                if (CShowsWholeHour(t)) shown.push_back(t);
            }
            // At most 40 steps, each of which must move the right way.
            std::vector<std::int64_t> forward, back;
            for (std::int64_t t = first - 1, i = 0; i < 40; ++i) {
                const std::int64_t next = NextWholeHour(t, kPlace);
                if (next <= t || next > last) break;
                forward.push_back(t = next);
            }
            for (std::int64_t t = last + 1, i = 0; i < 40; ++i) {
                const std::int64_t previous = PreviousWholeHour(t, kPlace);
                if (previous >= t || previous < first) break;
                back.push_back(t = previous);
            }
            std::reverse(back.begin(), back.end());
            EXPECT_GE(shown.size(), 22u);
            EXPECT_EQ(forward, shown);
            EXPECT_EQ(back, shown);
        }
    }
    EXPECT_EQ(changes, 4 * 6 + 1 + 1);
}

// The keys from Saturday 13 March 2027 22:00 EST in New York. Right six
// times: 23:00, 00:00, 01:00, 03:00 EDT (02:00 is skipped), 04:00, 05:00.
// PageDown is read both ways it can be: after the six steps it gives Monday
// 05:00 EDT; from the start, 24 hours on, Sunday 23:00 EDT (a day of 23
// hours on the clock). Left six times and PageUp come back the same way.
TEST(ShownMoment, KeysAcrossNewYorksSpringChange) {
    ScopedTz tz("America/New_York");
    const std::int64_t start = GmtSeconds(2027, 3, 14, 3);
    ASSERT_EQ(Reading(start), "Sat 2027-03-13 22:00:00 -0500");
    const char* const right[] = {"Sat 2027-03-13 23:00:00 -0500", "Sun 2027-03-14 00:00:00 -0500",
                                 "Sun 2027-03-14 01:00:00 -0500", "Sun 2027-03-14 03:00:00 -0400",
                                 "Sun 2027-03-14 04:00:00 -0400", "Sun 2027-03-14 05:00:00 -0400"};
    std::int64_t shown = start;
    for (const char* expected : right) {
        shown = NextWholeHour(shown, kPlace);
        EXPECT_EQ(Reading(shown), expected);
    }
    EXPECT_EQ(Reading(shown + kDaySeconds), "Mon 2027-03-15 05:00:00 -0400");
    EXPECT_EQ(Reading(start + kDaySeconds), "Sun 2027-03-14 23:00:00 -0400");
    for (int i = 0; i < 6; ++i) shown = PreviousWholeHour(shown, kPlace);
    EXPECT_EQ(shown, start);
}

// Lord Howe from noon the day before each of its changes of 2027 to noon the
// day after: Right steps one whole hour of its clock at a time (24 of them in
// April, where 01:30-02:00 comes twice but 01:00 and 02:00 are shown once each; 23
// in October, where 02:00 is skipped), and Left steps back the same way.
TEST(ShownMoment, LordHoweADayEitherSideOfItsChanges) {
    ScopedTz tz("Australia/Lord_Howe");
    struct DayCase {
        std::int64_t noonBefore;
        int steps;
        const char* noonAfter;
    };
    const DayCase cases[] = {
        {GmtSeconds(2027, 4, 3, 1), 24, "Sun 2027-04-04 12:00:00 +1030"},
        {GmtSeconds(2027, 10, 2, 1, 30), 23, "Sun 2027-10-03 12:00:00 +1100"},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(Reading(c.noonBefore));
        ASSERT_EQ(Reading(c.noonBefore).substr(15, 5), "12:00");
        std::int64_t shown = c.noonBefore;
        for (int i = 0; i < c.steps; ++i) {
            const std::int64_t next = NextWholeHour(shown, kPlace);
            EXPECT_EQ(next, CNextWholeHour(shown));
            shown = next;
        }
        EXPECT_EQ(Reading(shown), c.noonAfter);
        for (int i = 0; i < c.steps; ++i) shown = PreviousWholeHour(shown, kPlace);
        EXPECT_EQ(shown, c.noonBefore);
    }
}

struct LineCase {
    std::int64_t difference;  // shown - now, seconds
    const char* distance;
};

// The distance, with the host at GMT+00:00 and the shown moment Monday
// 15 March 2027 18:00.
TEST(ShownMoment, DistanceWording) {
    const LineCase cases[] = {
        {45 * 60, "in 45 min"},
        {2 * 3600, "in 2 h"},
        {3 * 3600 + 23 * 60, "in 3 h 23 min"},
        {3 * 3600 + 23 * 60 + 29, "in 3 h 23 min"},   // to the nearest minute
        {3 * 3600 + 23 * 60 + 30, "in 3 h 24 min"},   // halves away from zero
        {59 * 60 + 30, "in 1 h"},
        {29, "in 0 min"},
        {30, "in 1 min"},
        {-29, "0 min ago"},
        {-30, "1 min ago"},
        {-45 * 60, "45 min ago"},
        {-(3 * 3600 + 23 * 60), "3 h 23 min ago"},
        {kDaySeconds, "in 1 d"},
        {kDaySeconds - 30, "in 1 d"},
        {kDaySeconds - 31, "in 23 h 59 min"},
        {kDaySeconds + 2 * 3600, "in 1 d 2 h"},
        {kDaySeconds + 2 * 3600 + 59 * 60, "in 1 d 2 h"},  // minutes dropped over a day
        {kDaySeconds + 59 * 60, "in 1 d"},
        {-(kDaySeconds + 2 * 3600), "1 d 2 h ago"},
        {-(kDaySeconds + 2 * 3600 + 59 * 60 + 50), "1 d 3 h ago"},  // 1 d 2 h 59 min 50 s rounds to 1 d 3 h
        {3 * kDaySeconds + 5 * 3600, "in 3 d 5 h"},
        {-40 * kDaySeconds, "40 d ago"},
        {0, "now"},
    };
    const std::int64_t shown = GmtSeconds(2027, 3, 15, 18);
    for (const LineCase& c : cases) {
        EXPECT_EQ(ShownMomentLine(shown - c.difference, shown, 0, k12, testsupport::EnglishWords()),
                  std::string(c.distance) + " \xC2\xB7 here Monday 06:00 pm")
            << c.difference;
    }
    EXPECT_EQ(ShownMomentLine(shown + 26 * 3600, shown, 0, k24, testsupport::EnglishWords()), "1 d 2 h ago \xC2\xB7 here Monday 18:00");
}

// The words of a language that joins two units with a word of its own, as
// Brazilian Portuguese does ("daqui a 1 dia e 1 hora"); the catalogue's
// translations, with one form for 1 and one for the rest.
std::string BrazilianPortuguese(const char*, const char* source, const char* disambiguation, int count) {
    const std::string text(source);
    const auto counted = [count](const char* one, const char* more) {
        return std::to_string(count) + (count == 1 ? one : more);
    };
    if (text == "in %1") return "daqui a %1";
    if (text == "%1 ago") return "há %1";
    if (text == "here %1") return "aqui %1";
    if (text == "%n d") return counted(" dia", " dias");
    if (text == "%n h") return counted(" hora", " horas");
    if (text == "%n min") return counted(" minuto", " minutos");
    // Only the joining of two units: the status icon's "%1 %2" is another text.
    if (text == "%1 %2" && disambiguation != nullptr && std::string(disambiguation) == "two units of a span")
        return "%1 e %2";
    return windowlogic::Untranslated(nullptr, source, disambiguation, count);
}

// Two units read as the language joins them; one unit stands alone.
TEST(ShownMoment, DistanceJoinsTwoUnitsInTheLanguagesWords) {
    const windowlogic::Words words = windowlogic::MakeWords(BrazilianPortuguese);
    EXPECT_EQ(words.panelPlace, "%1 %2");
    const LineCase cases[] = {
        {kDaySeconds + 3600, "daqui a 1 dia e 1 hora"},
        {3 * kDaySeconds + 5 * 3600, "daqui a 3 dias e 5 horas"},
        {-(3 * 3600 + 23 * 60), "há 3 horas e 23 minutos"},
        {3600 + 60, "daqui a 1 hora e 1 minuto"},
        {2 * 3600, "daqui a 2 horas"},
        {kDaySeconds + 59 * 60, "daqui a 1 dia"},
        {-45 * 60, "há 45 minutos"},
    };
    const std::int64_t shown = GmtSeconds(2027, 3, 15, 18);
    for (const LineCase& c : cases) {
        EXPECT_EQ(ShownMomentLine(shown - c.difference, shown, 0, k24, words),
                  std::string(c.distance) + " \xC2\xB7 aqui Monday 18:00")
            << c.difference;
    }
}

// The host's weekday and time at the shown moment, the host being a zone of
// the C library and its offset at the shown moment the C library's too;
// checked against strftime's weekday and time as well.
TEST(ShownMoment, HostClockAtTheEdges) {
    struct HostCase {
        const char* zone;
        std::int64_t shown;
        std::string_view pattern;
        const char* here;
    };
    const HostCase cases[] = {
        {"America/New_York", GmtSeconds(2027, 3, 15, 22), k12, "Monday 06:00 pm"},
        {"America/New_York", GmtSeconds(2027, 3, 14, 7), k12, "Sunday 03:00 am"},    // just after the skipped hour
        {"America/New_York", GmtSeconds(2027, 3, 14, 6, 59), k24, "Sunday 01:59"},   // just before it
        {"America/New_York", GmtSeconds(2027, 11, 7, 5, 30), k12, "Sunday 01:30 am"}, // the repeated hour, EDT
        {"America/New_York", GmtSeconds(2027, 11, 7, 6, 30), k12, "Sunday 01:30 am"}, // and EST
        {"America/New_York", GmtSeconds(2027, 1, 1, 5), k12, "Friday 12:00 am"},      // the first minute of a year
        {"America/New_York", GmtSeconds(2027, 1, 1, 5), k24, "Friday 00:00"},
        {"America/New_York", GmtSeconds(2027, 1, 1, 4, 59), k24, "Thursday 23:59"},
        {"Pacific/Kiritimati", GmtSeconds(2027, 3, 15, 10), k24, "Tuesday 00:00"},   // across the date line
        {"Pacific/Pago_Pago", GmtSeconds(2027, 3, 15, 10), k24, "Sunday 23:00"},
        {"Australia/Lord_Howe", GmtSeconds(2027, 10, 2, 15, 30), k12, "Sunday 02:30 am"},
    };
    const std::int64_t now = GmtSeconds(2027, 3, 15, 18, 37);
    for (const HostCase& c : cases) {
        ScopedTz tz(c.zone);
        const std::string line = ShownMomentLine(now, c.shown, COffsetMinutes(c.shown), c.pattern, testsupport::EnglishWords());
        const std::string here = line.substr(line.find("here ") + 5);
        EXPECT_EQ(here, c.here) << c.zone << " " << Reading(c.shown);

        const std::tm local = CLocalTime(c.shown);
        char text[64];
        std::strftime(text, sizeof text, c.pattern == k12 ? "%A %I:%M" : "%A %H:%M", &local);
        const std::string byC = std::string(text) + (c.pattern == k12 ? (local.tm_hour < 12 ? " am" : " pm") : "");
        EXPECT_EQ(here, byC) << c.zone << " " << Reading(c.shown);
    }
}

}  // namespace
