// Wall-clock readings to instants, checked against the C library: for every
// zone of zone1970.tab that changes its offset in 2026-2028, a reading inside
// each skipped or repeated span and the readings one minute either side of
// each change. The expected instants are the C library's: those among
// "reading minus the offset before" and "reading minus the offset after" that
// localtime_r reads back as the reading; none means skipped, and then the
// answer is the change itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/tz_reference.h"
#include "timecalc/civillookup.h"

namespace {

using testsupport::CLocalSeconds;
using testsupport::CLocalTime;
using testsupport::COffsetMinutes;
using testsupport::GmtSeconds;
using timecalc::CivilInstant;
using timecalc::CivilKind;
using timecalc::InstantOfLocal;

// The C library's reading of an instant under the present TZ, local seconds.

CivilInstant Expected(std::int64_t reading, const testsupport::Change& change) {
    std::vector<std::int64_t> instants;
    for (const long offset : {change.before, change.after}) {
        const std::int64_t instant = reading - offset;
        if (CLocalSeconds(instant) == reading) instants.push_back(instant);
    }
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    if (instants.empty()) return {CivilKind::Skipped, change.at, change.at};
    if (instants.size() == 1) return {CivilKind::Unique, instants[0], instants[0]};
    return {CivilKind::Repeated, instants[0], instants[1]};
}

std::string KindName(CivilKind kind) {
    switch (kind) {
    case CivilKind::Unique: return "unique";
    case CivilKind::Skipped: return "skipped";
    case CivilKind::Repeated: return "repeated";
    }
    return "?";
}

TEST(CivilLookup, AgreesWithTheCLibraryAroundEveryChangeOf2026To2028) {
    int zonesWithChanges = 0;
    int unique = 0, skipped = 0, repeated = 0;
    for (const std::string& zone : testsupport::Zone1970Names()) {
        testsupport::ScopedTz tz(zone.c_str());
        const std::vector<testsupport::Change> changes = testsupport::ChangesOf2026To2028();
        if (changes.empty()) continue;
        ++zonesWithChanges;
        int wrong = 0;
        for (const testsupport::Change& change : changes) {
            // Inside the span the change skips or repeats, and a minute either side.
            const std::int64_t spanFrom = change.at + std::min(change.before, change.after);
            const std::int64_t spanTo = change.at + std::max(change.before, change.after);
            const std::vector<std::int64_t> readings = {
                spanFrom + (spanTo - spanFrom) / 2,
                CLocalSeconds(change.at - 60),
                CLocalSeconds(change.at + 60),
            };
            for (const std::int64_t reading : readings) {
                const CivilInstant expected = Expected(reading, change);
                const CivilInstant actual = InstantOfLocal(reading, COffsetMinutes);
                unique += expected.kind == CivilKind::Unique;
                skipped += expected.kind == CivilKind::Skipped;
                repeated += expected.kind == CivilKind::Repeated;
                if (actual == expected) continue;
                if (++wrong <= 3) {
                    ADD_FAILURE() << zone << " reading " << reading << " (change at " << change.at << "): "
                                  << KindName(actual.kind) << " " << actual.first << "/" << actual.second
                                  << ", expected " << KindName(expected.kind) << " " << expected.first << "/"
                                  << expected.second;
                }
            }
        }
    }
    // The tz database of any recent year has about a hundred such zones;
    // every kind of reading turns up hundreds of times.
    EXPECT_GT(zonesWithChanges, 80);
    EXPECT_GT(skipped, 200);
    EXPECT_GT(repeated, 200);
    EXPECT_GT(unique, 200);
}

// Worked examples: New York and Lord Howe in 2027.
TEST(CivilLookup, NewYorkAndLordHoweIn2027) {
    struct Case {
        const char* zone;
        std::int64_t reading;  // local seconds
        CivilInstant expected;
    };
    auto once = [](CivilKind kind, std::int64_t instant) { return CivilInstant{kind, instant, instant}; };
    const std::vector<Case> cases = {
        {"America/New_York", GmtSeconds(2027, 3, 10, 7, 0), once(CivilKind::Unique, GmtSeconds(2027, 3, 10, 12, 0))},
        {"America/New_York", GmtSeconds(2027, 3, 14, 2, 30), once(CivilKind::Skipped, GmtSeconds(2027, 3, 14, 7, 0))},
        {"America/New_York", GmtSeconds(2027, 3, 14, 3, 0), once(CivilKind::Unique, GmtSeconds(2027, 3, 14, 7, 0))},
        {"America/New_York", GmtSeconds(2027, 11, 7, 1, 30),
         {CivilKind::Repeated, GmtSeconds(2027, 11, 7, 5, 30), GmtSeconds(2027, 11, 7, 6, 30)}},
        {"Australia/Lord_Howe", GmtSeconds(2027, 10, 3, 2, 15),
         once(CivilKind::Skipped, GmtSeconds(2027, 10, 2, 15, 30))},
        {"Australia/Lord_Howe", GmtSeconds(2027, 4, 4, 1, 45),
         {CivilKind::Repeated, GmtSeconds(2027, 4, 3, 14, 45), GmtSeconds(2027, 4, 3, 15, 15)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.reading));
        testsupport::ScopedTz tz(c.zone);
        EXPECT_EQ(InstantOfLocal(c.reading, COffsetMinutes), c.expected);
    }
}

// A place clock's reading, as the C library reads it: the example of the
// header, either side of a change, before 1970, and at a +05:45 offset.
TEST(CivilLookup, LocalSecondsOfAnInstant) {
    {
        testsupport::ScopedTz tz("America/New_York");
        EXPECT_EQ(timecalc::LocalSecondsOf(GmtSeconds(2026, 7, 13, 12), COffsetMinutes), GmtSeconds(2026, 7, 13, 8));
        for (const std::int64_t t : {GmtSeconds(2027, 3, 14, 6, 59, 59), GmtSeconds(2027, 3, 14, 7),
                                     GmtSeconds(1969, 7, 20, 20, 17, 40)})
            EXPECT_EQ(timecalc::LocalSecondsOf(t, COffsetMinutes), CLocalSeconds(t)) << t;
    }
    testsupport::ScopedTz tz("Asia/Kathmandu");
    const std::int64_t t = GmtSeconds(2026, 1, 1);
    EXPECT_EQ(timecalc::LocalSecondsOf(t, COffsetMinutes), CLocalSeconds(t));
}

}  // namespace
