// The working week's two questions: the country of a tz zone, from the
// system's zone.tab and from one the test writes, and the weekend of a
// country, from ICU's week data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "toolkit/workweek.h"

namespace {

using toolkit::IcuWorkWeek;
using toolkit::Weekend;

constexpr Weekend Days(std::initializer_list<int> weekdays) {  // 0 Sunday to 6 Saturday
    Weekend weekend = 0;
    for (const int day : weekdays) weekend = static_cast<Weekend>(weekend | (1U << day));
    return weekend;
}
constexpr int kSunday = 0, kThursday = 4, kFriday = 5, kSaturday = 6;

TEST(WorkWeek, CountryOfAZoneFromTheSystemsZoneTab) {
    IcuWorkWeek week;
    struct Case {
        std::string_view zone;
        std::string country;
    };
    const Case cases[] = {
        {"Asia/Riyadh", "SA"},
        {"Asia/Kabul", "AF"},
        {"Asia/Tehran", "IR"},
        {"Asia/Kolkata", "IN"},
        {"America/New_York", "US"},
        {"Pacific/Kiritimati", "KI"},
        // No country, or no zone.
        {"Etc/UTC", ""},
        {"UTC", ""},
        {"", ""},
        {"Asia/Riyadh ", ""},
        {"asia/riyadh", ""},
        {"Nowhere/Atlantis", ""},
        {"../zone.tab", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(week.CountryOf(c.zone), c.country) << '"' << c.zone << '"';
}

TEST(WorkWeek, WeekendOfACountryFromIcu) {
    IcuWorkWeek week;
    struct Case {
        std::string_view country;
        Weekend weekend;
    };
    const Case cases[] = {
        {"SA", Days({kFriday, kSaturday})},
        {"AF", Days({kThursday, kFriday})},
        {"IR", Days({kFriday})},
        {"IN", Days({kSunday})},
        {"US", Days({kSaturday, kSunday})},
        {"DE", Days({kSaturday, kSunday})},
        // No code, an unknown one, and texts that are no two-letter code.
        {"", toolkit::kSaturdaySunday},
        {"ZZ", toolkit::kSaturdaySunday},
        {"sa", toolkit::kSaturdaySunday},
        {"SAU", toolkit::kSaturdaySunday},
        {"S", toolkit::kSaturdaySunday},
        {"Asia/Riyadh", toolkit::kSaturdaySunday},
        {std::string_view("S\0", 2), toolkit::kSaturdaySunday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(week.WeekendOf(c.country), c.weekend) << '"' << c.country << '"';
        EXPECT_EQ(week.WeekendOf(c.country), c.weekend) << '"' << c.country << "\" asked again";
    }
    // The two questions together: a zone's country's weekend.
    EXPECT_EQ(week.WeekendOf(week.CountryOf("Asia/Riyadh")), Days({kFriday, kSaturday}));
    EXPECT_EQ(week.WeekendOf(week.CountryOf("Etc/UTC")), toolkit::kSaturdaySunday);
}

class ZoneTabFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("varnelo-workweek-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void Write(const std::string& text) { std::ofstream(folder_ / "zone.tab", std::ios::binary) << text; }
    std::filesystem::path Path() const { return folder_ / "zone.tab"; }

    std::filesystem::path folder_;
};

// Read on the first country question, not before and not again; its
// comments, a line's own comment field and lines of too few fields skipped.
TEST_F(ZoneTabFile, ReadOnTheFirstCountryQuestionOnly) {
    IcuWorkWeek week(Path());
    Write("# a comment line\n"
          "SA\t+2438+04643\tAsia/Riyadh\n"
          "AF\t+3431+06912\tAsia/Kabul\tthe line's own comment\n"
          "IR\t+3540+05126\n"
          "KE -0117+03649  Africa/Nairobi\r\n"
          "\n"
          "#IN\t+2232+08822\tAsia/Kolkata\n");
    EXPECT_EQ(week.CountryOf("Asia/Riyadh"), "SA");
    EXPECT_EQ(week.CountryOf("Asia/Kabul"), "AF");
    EXPECT_EQ(week.CountryOf("Asia/Tehran"), "");
    EXPECT_EQ(week.CountryOf("Africa/Nairobi"), "KE");  // blanks of any kind, a CR LF ending
    EXPECT_EQ(week.CountryOf("Asia/Kolkata"), "");
    Write("US\t+404251-0740023\tAmerica/New_York\n");
    EXPECT_EQ(week.CountryOf("America/New_York"), "");
    EXPECT_EQ(week.CountryOf("Asia/Riyadh"), "SA");
}

TEST_F(ZoneTabFile, NoFileKnowsNoZone) {
    IcuWorkWeek week(Path());
    EXPECT_EQ(week.CountryOf("Asia/Riyadh"), "");
    EXPECT_EQ(week.CountryOf(""), "");
    // The weekends do not need it.
    EXPECT_EQ(week.WeekendOf("SA"), Days({kFriday, kSaturday}));
}

}  // namespace
