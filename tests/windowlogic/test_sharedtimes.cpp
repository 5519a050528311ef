// Copy the Times and Save as Calendar Event through the window's plain logic:
// which places, at which moment, in which format, and when they are offered.
// The places are real zones; the lines are checked against the C library
// with TZ set (strftime of the same instant), never against the arithmetic
// the text is made with.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/english_words.h"
#include "tests/support/host_at_gmt.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_places.h"
#include "tests/support/tz_reference.h"
#include "toolkit/clock.h"
#include "toolkit/workweek.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/chooser.h"
#include "windowlogic/sharedtimes.h"
#include "windowlogic/timeboxmodel.h"

namespace {

using testsupport::GmtSeconds;
using windowlogic::TimeboxModel;

// The fixture's places: their list texts and zones.
constexpr int kChicago = 1, kLondon = 2, kNewYork = 3, kTokyo = 4;
struct Zone {
    const char* listText;
    const char* tz;
};
const Zone kZones[] = {{"Abidjan Ivory Coast", "Africa/Abidjan"},
                       {"Chicago USA", "America/Chicago"},
                       {"London UK", "Europe/London"},
                       {"New York USA", "America/New_York"},
                       {"Tokyo Japan", "Asia/Tokyo"}};

using testsupport::At;
using testsupport::HostAtGmt;

// The line the C library reads for a place at an instant.
std::string CLine(int place, std::int64_t moment, bool twelveHour) {
    const Zone& zone = kZones[place];
    testsupport::ScopedTz tz(zone.tz);
    const std::tm local = testsupport::CLocalTime(moment);
    const long minutes = local.tm_gmtoff / 60;
    char text[160];
    std::strftime(text, sizeof text, twelveHour ? "%A %-d %B %Y, %I:%M" : "%A %-d %B %Y, %H:%M", &local);
    std::string line = std::string(zone.listText) + ": " + text;
    if (twelveHour) line += local.tm_hour < 12 ? " am" : " pm";
    std::snprintf(text, sizeof text, " (GMT%c%02ld:%02ld)\n", minutes < 0 ? '-' : '+', std::labs(minutes) / 60,
                  std::labs(minutes) % 60);
    return line + text;
}

class SharedTimes : public ::testing::Test {
protected:
    // Started on a place in a format ("1" 12-hour, "2" 24-hour), with pins.
    TimeboxModel& Start(int row, std::int64_t now, const char* format, std::vector<std::string> pins) {
        model_.emplace(places_, zones_, weeks_, host_, testsupport::EnglishWords(), "hh:mm", 600);
        model_->Start({std::to_string(row), format, "0", std::move(pins), {}, {}}, At(now));
        return *model_;
    }

    std::vector<windowlogic::Place> places_ = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox");
    toolkit::SystemZoneDatabase zones_;
    toolkit::IcuWorkWeek weeks_;
    HostAtGmt host_;
    std::optional<TimeboxModel> model_;
};

// Tokyo selected, Chicago, Tokyo and London pinned: the moment moved to the
// next shared working hour and a day on, across the date line (Tokyo a date
// ahead of Chicago), in both formats. Tokyo comes once, first.
TEST_F(SharedTimes, TheSelectedPlaceThenThePinnedOnesAtTheMomentShown) {
    const std::int64_t now = GmtSeconds(2026, 12, 31, 14, 30);  // 23:30 in Tokyo, 08:30 in Chicago
    for (const char* format : {"1", "2"}) {
        TimeboxModel& model = Start(kTokyo, now, format, {"Chicago USA", "Tokyo Japan", "London UK"});
        model.SharedWorkingHour(true, At(now));
        model.Key(windowlogic::kKeyPageDown, At(now));
        const std::int64_t shown = model.ShownReading().gmtSeconds;
        ASSERT_NE(shown, now);
        const bool twelve = format[0] == '1';
        const std::optional<std::string>& copied = model.CopyTimes(At(now)).effects.copyText;
        ASSERT_TRUE(copied.has_value());
        EXPECT_EQ(*copied, CLine(kTokyo, shown, twelve) + CLine(kChicago, shown, twelve) +
                               CLine(kLondon, shown, twelve))
            << format;
        // Effects last one event.
        EXPECT_FALSE(model.Tick(At(now + 1)).effects.copyText.has_value());
    }
}

// At now, across the first minute of a year: New York still in 2026 while
// Tokyo is in 2027.
TEST_F(SharedTimes, AtNowTheLinesSayEachPlacesDate) {
    const std::int64_t now = GmtSeconds(2026, 12, 31, 15, 0);  // 00:00 1 January in Tokyo
    TimeboxModel& model = Start(kNewYork, now, "2", {"Tokyo Japan"});
    const std::string copied = model.CopyTimes(At(now)).effects.copyText.value_or("");
    EXPECT_EQ(copied, CLine(kNewYork, now, false) + CLine(kTokyo, now, false));
    EXPECT_NE(copied.find("Thursday 31 December 2026, 10:00 (GMT-05:00)"), std::string::npos) << copied;
    EXPECT_NE(copied.find("Friday 1 January 2027, 00:00 (GMT+09:00)"), std::string::npos) << copied;
}

TEST_F(SharedTimes, WhileTheWakeupPanelIsInFrontNeitherIsOffered) {
    const std::int64_t now = GmtSeconds(2027, 1, 14, 14, 0);
    TimeboxModel& model = Start(kTokyo, now, "2", {});
    EXPECT_TRUE(model.View().menus.canShare);
    model.ToggleWakeup(At(now));
    EXPECT_FALSE(model.View().menus.canShare);
    EXPECT_FALSE(model.CopyTimes(At(now)).effects.copyText.has_value());
    EXPECT_FALSE(model.SaveCalendarEvent({}, At(now)).effects.saveCalendar.has_value());
    model.ToggleWakeup(At(now));
    EXPECT_TRUE(model.View().menus.canShare);
}

// The event starts at the moment shown (to the minute) in UTC, though New
// York's clock changes offset in between; its name is on the selected
// place's clock; its description is the copied text, escaped.
TEST_F(SharedTimes, TheCalendarEventIsTheMomentShownInUtc) {
    const std::int64_t now = GmtSeconds(2027, 3, 13, 12, 0, 42);  // 07:00:42 EST
    TimeboxModel& model = Start(kNewYork, now, "2", {"London UK"});
    model.Key(windowlogic::kKeyPageDown, At(now));  // 24 hours on: 08:00:42 EDT, the clocks gone forward
    std::array<std::uint8_t, 16> bytes{};
    bytes.fill(0xab);
    const auto& file = model.SaveCalendarEvent(bytes, At(now)).effects.saveCalendar;
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->fileName, "2027-03-14 08.00 meeting.ics");
    EXPECT_NE(file->contents.find("\r\nDTSTART:20270314T120000Z\r\n"), std::string::npos) << file->contents;
    EXPECT_NE(file->contents.find("\r\nDTEND:20270314T130000Z\r\n"), std::string::npos);
    EXPECT_NE(file->contents.find("\r\nDTSTAMP:20270313T120042Z\r\n"), std::string::npos);
    EXPECT_NE(file->contents.find("\r\nSUMMARY:Meeting\r\n"), std::string::npos);
    EXPECT_NE(file->contents.find("\r\nUID:abababab-abab-4bab-abab-abababababab\r\n"), std::string::npos);
    EXPECT_NE(file->contents.find("DESCRIPTION:New York USA: Sunday 14 March 2027\\, 08:00 (GMT-04:00)"),
              std::string::npos)
        << file->contents;
}

TEST_F(SharedTimes, AnEventNotSavedSaysWhy) {
    const std::int64_t now = GmtSeconds(2027, 1, 14, 14, 0);
    TimeboxModel& model = Start(kTokyo, now, "2", {});
    const auto& message = model.CalendarNotSaved("Permission denied", At(now)).effects.message;
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "The calendar event could not be saved: Permission denied.");
}

// The places handed on: none selected gives only the pins; indices past the
// list are left out; the selected one is never repeated.
TEST(PlacesToShare, SelectedFirstEachOnce) {
    std::vector<windowlogic::Place> places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox");
    const std::int64_t moment = GmtSeconds(2027, 7, 1, 12, 0);
    const auto texts = [&](int selected, std::vector<int> pins) {
        std::vector<std::string> out;
        for (const auto& place : windowlogic::PlacesToShare(places, selected, pins, moment, nullptr))
            out.push_back(place.listText);
        return out;
    };
    EXPECT_EQ(texts(kLondon, {kTokyo, kLondon, kChicago}),
              (std::vector<std::string>{"London UK", "Tokyo Japan", "Chicago USA"}));
    EXPECT_EQ(texts(-1, {kTokyo, 99}), (std::vector<std::string>{"Tokyo Japan"}));
    EXPECT_TRUE(texts(-1, {}).empty());
}

}  // namespace
