// The Options menu's three display formats: the patterns of each item, and
// nothing for an index that is no item.
#include <gtest/gtest.h>

#include "windowlogic/formatchoice.h"

namespace {

TEST(FormatChoiceOf, GivesThePatternsOfTheThreeItemsOnly) {
    EXPECT_EQ(windowlogic::FormatChoiceOf(0)->clockFormat, "General Date");
    EXPECT_EQ(windowlogic::FormatChoiceOf(0)->alarmFormat, "hh:mm am/pm");
    EXPECT_EQ(windowlogic::FormatChoiceOf(1)->clockFormat, "dddd:  hh:mm am/pm");
    EXPECT_EQ(windowlogic::FormatChoiceOf(1)->alarmFormat, "hh:mm am/pm");
    EXPECT_EQ(windowlogic::FormatChoiceOf(2)->clockFormat, "dddd:  hh:mm");
    EXPECT_EQ(windowlogic::FormatChoiceOf(2)->alarmFormat, "hh:mm");
    for (int index : {-1, 3, 7, 32767}) EXPECT_FALSE(windowlogic::FormatChoiceOf(index)) << index;
}

}  // namespace
