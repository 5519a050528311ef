// The help page tells what the program does where users are most likely to be
// surprised: the present minute, Snooze, the sound's fallbacks and the way
// the globe turns.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/support/test_paths.h"

namespace {

// The page's text with its line breaks and runs of blanks as single blanks.
std::string PageText() {
    std::ifstream file(testsupport::SourceDir() / "assets" / "Pellicor.html");
    const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return std::regex_replace(page, std::regex("\\s+"), " ");
}

TEST(HelpPage, SaysWhatTheAlarmSoundAndGlobeReallyDo) {
    const std::string page = PageText();
    ASSERT_FALSE(page.empty());
    for (const char* said : {
             "Setting the present minute arms it for tomorrow, yet it rings at once",
             "the snoozed time becomes the alarm's daily time",
             "a chime built into Varnelo; and with no sound system at all, the system bell",
             "eastward as the Earth turns, so the meridian it faces moves west",
             "a globe that turns eastward",
         })
        EXPECT_NE(page.find(said), std::string::npos) << said;
    EXPECT_EQ(page.find("turns westward"), std::string::npos);
}

}  // namespace
