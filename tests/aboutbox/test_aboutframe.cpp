// The About box's globe counter: the order of the bitmaps in a turn.
#include <gtest/gtest.h>

#include <vector>

#include "aboutbox/aboutframe.h"

using aboutbox::AboutFrameCounter;

// A new counter reports 0 before any tick, and its first Next gives 211.
TEST(AboutFrameCounter, FreshCounterStartsAt211) {
    AboutFrameCounter counter;
    EXPECT_EQ(counter.AboutFrame(), 0);
    EXPECT_EQ(counter.Next(), 211);
}

// Each Next counts down by one, from 211 to 189 over 23 ticks, and the 24th tick wraps back to
// 211.
TEST(AboutFrameCounter, TurnsWestDownTo189ThenStartsAgainAt211) {
    AboutFrameCounter counter;
    std::vector<int> painted;
    for (int tick = 0; tick < 24; ++tick) painted.push_back(counter.Next());
    std::vector<int> expected;
    for (int frame = 211; frame >= 189; --frame) expected.push_back(frame);
    expected.push_back(211);  // the 24th tick
    EXPECT_EQ(painted, expected);
}

// Over five turns of 24 ticks, every frame stays within 189 to 211.
TEST(AboutFrameCounter, NeverPaints212OrLeavesTheRange) {
    AboutFrameCounter counter;
    for (int tick = 0; tick < 24 * 5; ++tick) {
        const int frame = counter.Next();
        EXPECT_GE(frame, 189);
        EXPECT_LE(frame, 211);
    }
}
