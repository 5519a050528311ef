// Reading the stored settings back into start-up values, with the
// texts a damaged or hand-edited settings file may hold.
#include <gtest/gtest.h>

#include <limits>

#include "windowlogic/windowsettings.h"

namespace {

struct EdgeCase {
    std::optional<std::string> stored;
    double expected;
};

TEST(StoredEdge, AbsentIsCentredNonsenseIsTheDesignPosition) {
    constexpr double kCentred = 2000;
    constexpr double kDesign = 420;
    const EdgeCase cases[] = {
        {std::nullopt, kCentred}, {"6300", 6300},   {"-1500", -1500}, {"12.5", 12.5},
        {"abc", kDesign},         {"", kDesign},    {"1e300", kDesign}, {"1e30", kDesign}, {"-1e30", kDesign},
        {"nan", kDesign},         {"inf", kDesign}, {"6300px", kDesign}, {"491505", 491505}, {"491506", kDesign},
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(windowlogic::StoredEdge(c.stored, kCentred, kDesign), c.expected) << c.stored.value_or("(absent)");
}

struct PlacementCase {
    double left, top;
    double expectedLeft, expectedTop;
};

TEST(CheckPlacement, MovesAWindowPastTheRightOrBottomEdgeToTheCorner) {
    // A 9060 x 6400 twip window on a 12000 x 9000 twip screen.
    const PlacementCase cases[] = {
        {2940, 2600, 2940, 2600},  // exactly fits
        {2941, 100, 0, 0},         // one twip past the right edge: top goes too
        {100, 2601, 0, 0},         // past the bottom
        {-5000, -5000, -5000, -5000},  // off the left and top: left alone
        {-5000, 2601, 0, 0},
    };
    for (const PlacementCase& c : cases) {
        const windowlogic::Placement placed =
            windowlogic::CheckPlacement({c.left, c.top}, 9060, 6400, windowlogic::FrameExtents{}, 12000, 9000);
        EXPECT_EQ(placed.left, c.expectedLeft) << c.left << "," << c.top;
        EXPECT_EQ(placed.top, c.expectedTop) << c.left << "," << c.top;
    }
}

TEST(CheckPlacement, TheWholeFrameMustBeOnTheScreen) {
    // Left=10140, Top=9000 on a 1280 x 1024 pixel screen (19200 x 15360
    // twips), a 604 x 430 pixel window (9060 x 6450 twips) framed by openbox:
    // a 1-pixel border and a 22-pixel title bar (15 and 330 twips).
    const windowlogic::FrameExtents openbox{15, 345, 15, 15};
    struct FrameCase {
        double left, top;
        windowlogic::FrameExtents frame;
        double expectedLeft, expectedTop;
    };
    const FrameCase cases[] = {
        {10140, 8910, {}, 10140, 8910},     // unframed, fits to the twip
        {10140, 8910, openbox, 0, 0},       // its frame reaches 15 + 375 past the edges
        {10110, 8550, openbox, 10110, 8550},  // the frame exactly fits
        {10111, 8550, openbox, 0, 0},       // one twip past the right edge
        {10110, 8551, openbox, 0, 0},       // one twip past the bottom
    };
    for (const FrameCase& c : cases) {
        const windowlogic::Placement placed =
            windowlogic::CheckPlacement({c.left, c.top}, 9060, 6450, c.frame, 19200, 15360);
        EXPECT_EQ(placed.left, c.expectedLeft) << c.left << "," << c.top << " frame top " << c.frame.top;
        EXPECT_EQ(placed.top, c.expectedTop) << c.left << "," << c.top << " frame top " << c.frame.top;
    }
}

TEST(StoredListPosition, ReadsA16BitInteger) {
    EXPECT_EQ(windowlogic::StoredListPosition(std::nullopt), 0);
    EXPECT_EQ(windowlogic::StoredListPosition("3"), 3);
    EXPECT_EQ(windowlogic::StoredListPosition("-5"), -5);  // start-up refuses it and selects 0
    EXPECT_EQ(windowlogic::StoredListPosition("2.5"), 2);  // halves to even
    EXPECT_EQ(windowlogic::StoredListPosition("abc"), -1);
    EXPECT_EQ(windowlogic::StoredListPosition("40000"), -1);
    EXPECT_EQ(windowlogic::StoredListPosition(""), -1);
}

TEST(StoredFormatIndex, AbsentIsTwelveHourNonsenseIsItemZeroOutOfRangeIsAbsent) {
    EXPECT_EQ(windowlogic::StoredFormatIndex(std::nullopt), 1);
    EXPECT_EQ(windowlogic::StoredFormatIndex("0"), 0);
    EXPECT_EQ(windowlogic::StoredFormatIndex("1"), 1);
    EXPECT_EQ(windowlogic::StoredFormatIndex("2"), 2);
    EXPECT_EQ(windowlogic::StoredFormatIndex("7"), 1);
    EXPECT_EQ(windowlogic::StoredFormatIndex("-1"), 1);
    EXPECT_EQ(windowlogic::StoredFormatIndex("abc"), 0);
    EXPECT_EQ(windowlogic::StoredFormatIndex(""), 0);
    EXPECT_EQ(windowlogic::StoredFormatIndex("1e9"), 0);  // not a 16-bit integer
}

TEST(StoredDayNight, OnlyOneIsOn) {
    EXPECT_TRUE(windowlogic::StoredDayNight("1"));
    EXPECT_FALSE(windowlogic::StoredDayNight(std::nullopt));
    for (const char* off : {"0", "", "2", "true", "-1", " 1", "1.0"})
        EXPECT_FALSE(windowlogic::StoredDayNight(off)) << off;
}

}  // namespace
