// The aligned timer: how long it waits for the next firing, by the second or
// by the minute, and the firings a running event loop sees.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>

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

TEST(DelayToNextMinute, LandsJustAfterTheNextWallClockMinute) {
    const DelayCase cases[] = {
        {120'000, 20, 20},
        {120'020, 20, 60'000},  // just fired: the next minute
        {120'500, 20, 59'520},
        {179'999, 20, 21},
        {-1, 20, 21},
    };
    for (const DelayCase& c : cases)
        EXPECT_EQ(toolkit::Timer::DelayToNextMinute(c.wallMilliseconds, c.late), c.delay) << c.wallMilliseconds;
}

class AlignedTimer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { application_ = std::make_unique<QCoreApplication>(argc_, argv_); }
    static void TearDownTestSuite() { application_.reset(); }

    // Runs the event loop until the timer fires, for at most `limit` ms; whether it fired.
    static bool FiresWithin(toolkit::Timer& timer, int limit) {
        QEventLoop loop;
        bool fired = false;
        QObject::connect(&timer, &toolkit::Timer::Timeout, &loop, [&] {
            fired = true;
            loop.quit();
        });
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec();
        return fired;
    }

    // The wall clock the timer reads: a set moment, 12:34:59.900 on a day.
    qint64 wall_ = (12 * 60 + 35) * 60'000 - 100;

private:
    static inline int argc_ = 1;
    static inline char arg0_[] = "test_timer";
    static inline char* argv_[] = {arg0_, nullptr};
    static inline std::unique_ptr<QCoreApplication> application_;
};

TEST_F(AlignedTimer, ByTheMinuteItSleepsUntilTheMinuteTurnsAndBackToSecondsAtOnce) {
    toolkit::Timer timer([this] { return wall_; }, nullptr);
    timer.SetSecondAlignment(true);
    timer.SetMinutesOnly(true);
    timer.SetEnabled(true);
    // 100 ms before the minute turns: it fires just after the turn ...
    wall_ += 120;
    EXPECT_TRUE(FiresWithin(timer, 2000));
    // ... and not again before the next one.
    EXPECT_GT(timer.Remaining(), 59'000);
    EXPECT_FALSE(FiresWithin(timer, 1200));
    // Each second again: the next firing within the second.
    wall_ += 30'000;
    timer.SetMinutesOnly(false);
    EXPECT_LE(timer.Remaining(), 1000);
    EXPECT_TRUE(FiresWithin(timer, 2000));
}

}  // namespace
