// The desktop's short time layouts as display patterns: the hours and minutes
// of each layout Qt's locales use, seconds dropped.
#include <gtest/gtest.h>

#include "toolkit/hostlocale.h"

namespace {

TEST(ShortTimePattern, QtLayoutsBecomeHourAndMinutePatterns) {
    struct Case {
        const char* qt;
        const char* pattern;
    };
    const Case cases[] = {
        {"HH:mm", "hh:mm"},        {"H:mm", "hh:mm"},           {"HH:mm:ss", "hh:mm"},
        {"h:mm AP", "hh:mm AM/PM"}, {"h:mm ap", "hh:mm am/pm"},  {"h:mm:ss AP", "hh:mm AM/PM"},
        {"HH.mm", "hh.mm"},        {"HH 'h' mm", "hh h mm"},     {"AP h:mm", "AM/PM hh:mm"},
        {"", "hh:mm"},             {"mm", "hh:mm"},  // no hours: the plain 24-hour pattern
    };
    for (const Case& c : cases) EXPECT_EQ(toolkit::ShortTimePatternOf(c.qt), c.pattern) << c.qt;
}

}  // namespace
