// The arithmetic every clock shares (timecalc/instant.h), at its edges: before
// 1970, where division must round down, and at the ends of the int64 range,
// where nothing may overflow (the sanitizer build traps it).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "timecalc/instant.h"

namespace {

using timecalc::FloorDiv;
using timecalc::FloorMod;

constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

TEST(Instant, FloorDivisionAndModuloRoundDownAndNeverOverflow) {
    struct Case {
        std::int64_t a, b, quotient, modulo;
    };
    const Case cases[] = {
        {0, 60, 0, 0},
        {59, 60, 0, 59},
        {60, 60, 1, 0},
        {-1, 60, -1, 59},
        {-60, 60, -1, 0},
        {-61, 60, -2, 59},
        {-1, 86400, -1, 86399},
        // The least and the largest instants: days and seconds of the day.
        {kLeast, 86400, -106751991167301, 30592},
        {kMost, 86400, 106751991167300, 55807},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloorDiv(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(FloorMod(c.a, c.b), c.modulo) << c.a << " mod " << c.b;
    }
}

// The tick notices a new minute by its number.
TEST(Instant, MinuteNumberChangesExactlyOnTheMinute) {
    using timecalc::MinuteNumber;
    const std::int64_t day = timecalc::DaysFromCivil(2026, 3, 8) * timecalc::kSecondsPerDay;
    EXPECT_EQ(MinuteNumber(day + 1 * 3600 + 59 * 60), MinuteNumber(day + 1 * 3600 + 59 * 60 + 59));
    EXPECT_EQ(MinuteNumber(day + 1 * 3600 + 59 * 60 + 59) + 1, MinuteNumber(day + 2 * 3600));
    EXPECT_EQ(MinuteNumber(0), 0);
    EXPECT_EQ(MinuteNumber(59), 0);
    EXPECT_EQ(MinuteNumber(60), 1);
    // Before 1970 the minutes count down as the clock goes back.
    EXPECT_EQ(MinuteNumber(-1), -1);
    EXPECT_EQ(MinuteNumber(-60), -1);
    EXPECT_EQ(MinuteNumber(-61), -2);
    EXPECT_EQ(MinuteNumber(kLeast), kLeast / 60 - 1);
    EXPECT_EQ(MinuteNumber(kMost), kMost / 60);
}

}  // namespace
