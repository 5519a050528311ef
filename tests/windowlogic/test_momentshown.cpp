// The moment shown: where the keys and the wheel move it on the selected
// place's clock, the host's reading at it, and the line that says where it
// stands; New York's clocks against the C library with TZ set.
#include <gtest/gtest.h>

#include "tests/support/english_words.h"
#include "tests/support/tz_reference.h"
#include "toolkit/clock.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/chooser.h"
#include "windowlogic/momentshown.h"

namespace {

using testsupport::GmtSeconds;
using windowlogic::MomentShown;

// The host in New York by the C library, counting the questions for another
// moment than now.
class NewYorkHost final : public toolkit::Clock {
public:
    timecalc::HostReading Read() const override { return {}; }
    timecalc::HostReading At(std::int64_t gmtSeconds) const override {
        ++questions;
        testsupport::ScopedTz tz("America/New_York");
        return {gmtSeconds, static_cast<std::int16_t>(-testsupport::COffsetMinutes(gmtSeconds))};
    }
    mutable int questions = 0;
};

timecalc::OffsetAt NewYork() {
    return [](std::int64_t gmtSeconds) {
        testsupport::ScopedTz tz("America/New_York");
        return testsupport::COffsetMinutes(gmtSeconds);
    };
}

timecalc::HostReading Now(std::int64_t gmtSeconds) {
    testsupport::ScopedTz tz("America/New_York");
    return {gmtSeconds, static_cast<std::int16_t>(-testsupport::COffsetMinutes(gmtSeconds))};
}

TEST(MomentShown, TheKeysStepOverTheSkippedHour) {
    NewYorkHost host;
    MomentShown moment(host);
    const timecalc::HostReading now = Now(GmtSeconds(2027, 3, 14, 6, 30));  // 01:30 EST
    struct Case {
        int key;
        bool isMomentKey;
        std::optional<std::int64_t> to;
    };
    const Case cases[] = {
        {windowlogic::kKeyRight, true, GmtSeconds(2027, 3, 14, 7, 0)},  // 03:00 EDT: 02:00 does not exist
        {windowlogic::kKeyLeft, true, GmtSeconds(2027, 3, 14, 6, 0)},   // 01:00 EST
        {windowlogic::kKeyPageDown, true, GmtSeconds(2027, 3, 15, 6, 30)},
        {windowlogic::kKeyPageUp, true, GmtSeconds(2027, 3, 13, 6, 30)},
        {windowlogic::kKeyHome, true, std::nullopt},
        {windowlogic::kKeyEscape, true, std::nullopt},
        {windowlogic::kKeyUp, false, std::nullopt},
        {'T', false, std::nullopt},
    };
    for (const Case& c : cases) {
        const MomentShown::Step step = moment.StepOfKey(c.key, now, NewYork());
        EXPECT_EQ(step.isMomentKey, c.isMomentKey) << c.key;
        EXPECT_EQ(step.to, c.to) << c.key;
    }
    // The wheel: two notches towards the user, two whole hours later.
    EXPECT_EQ(moment.StepOfWheel(-2, now, NewYork()), GmtSeconds(2027, 3, 14, 8, 0));
    EXPECT_EQ(moment.StepOfWheel(1, now, NewYork()), GmtSeconds(2027, 3, 14, 6, 0));
}

TEST(MomentShown, TheHostsReadingAtTheMomentIsAskedOnceAMinute) {
    NewYorkHost host;
    MomentShown moment(host);
    const std::int64_t now = GmtSeconds(2027, 11, 7, 5, 0, 10);  // 01:00:10 EDT, the hour shown twice
    EXPECT_EQ(moment.Reading(Now(now)).gmtSeconds, now);
    EXPECT_FALSE(moment.MoveTo(std::nullopt));
    EXPECT_TRUE(moment.MoveTo(now + 3600));  // 01:00:10 EST
    EXPECT_EQ(moment.Reading(Now(now)), Now(now + 3600));
    EXPECT_EQ(moment.Reading(Now(now)).localBias, 300);
    for (int second = 1; second < 45; ++second) moment.Reading(Now(now + second));
    EXPECT_EQ(host.questions, 1);
    moment.Reading(Now(now + 50));  // the present's minute turned
    EXPECT_EQ(host.questions, 2);
    EXPECT_EQ(moment.Line(Now(now), "hh:mm", testsupport::EnglishWords()), "in 1 h \xC2\xB7 here Sunday 01:00");
    EXPECT_TRUE(moment.MoveTo(std::nullopt));
    EXPECT_EQ(moment.Line(Now(now), "hh:mm", testsupport::EnglishWords()), "");
    EXPECT_EQ(moment.Reading(Now(now + 51)).gmtSeconds, now + 51);
}

}  // namespace
