// The second-aligned timer's arithmetic: how long to wait for the next firing.
#include <gtest/gtest.h>

#include "toolkit/timer.h"

namespace {

struct DelayCase {
    qint64 wallMilliseconds;
    int late;
    int delay;
};

TEST(DelayToNextSecond, LandsJustAfterTheNextWallClockSecond) {
    const DelayCase cases[] = {
        {5'000, 20, 20},    // on the mark: this second's firing is still ahead
        {5'019, 20, 1},
        {5'020, 20, 1000},  // just fired: the next second
        {5'021, 20, 999},
        {5'500, 20, 520},
        {5'999, 20, 21},
        {5'000, 0, 1000},
        {-1, 20, 21},       // before 1970: still a second boundary ahead
    };
    for (const DelayCase& c : cases)
        EXPECT_EQ(toolkit::Timer::DelayToNextSecond(c.wallMilliseconds, c.late), c.delay) << c.wallMilliseconds;
}

}  // namespace
