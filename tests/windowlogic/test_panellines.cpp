// The status icon's lines through the window's plain logic: the selected
// place, then the pinned ones with their bands, at the present (never the
// moment the window shows), worked out again only when a minute turns, and
// nothing while the icon is off. A line names the place by its name (the
// list text before its parenthesis; the fixture's places have none). Times are checked against the C library
// with TZ set.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/counting_zones.h"
#include "tests/support/english_words.h"
#include "tests/support/host_at_gmt.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_places.h"
#include "tests/support/tz_reference.h"
#include "toolkit/clock.h"
#include "toolkit/workweek.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/chooser.h"
#include "windowlogic/timeboxmodel.h"

namespace {

using testsupport::CReading;
using testsupport::CountingZones;

using testsupport::GmtSeconds;
using windowlogic::TimeboxModel;

constexpr int kNewYork = 3, kTokyo = 4;

using testsupport::At;
using testsupport::HostAtGmt;

class PanelLines : public ::testing::Test {
protected:
    TimeboxModel& Start(int row, std::int64_t now, const char* panel, std::vector<std::string> pins,
                        const char* format = "2") {
        model_.emplace(places_, zones_, weeks_, host_, testsupport::EnglishWords(), "hh:mm", 600);
        model_->Start({std::to_string(row), format, "0", std::move(pins), {}, panel}, At(now));
        return *model_;
    }

    std::vector<windowlogic::Place> places_ = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox");
    CountingZones zones_;
    toolkit::IcuWorkWeek weeks_;
    HostAtGmt host_;
    std::optional<TimeboxModel> model_;
};

// Thursday 14 January 2027, 14:00 GMT: 23:00 in Tokyo, 08:00 in Chicago,
// 09:00 in New York. The selected place has no band; the pins come in pin
// order, Tokyo not repeated, across the date line.
TEST_F(PanelLines, TheSelectedPlaceThenThePinsWithTheirBands) {
    const std::int64_t now = GmtSeconds(2027, 1, 14, 14, 0);
    TimeboxModel& model = Start(kTokyo, now, "1", {"Chicago USA", "Tokyo Japan", "London UK", "New York USA"});
    EXPECT_TRUE(model.View().menus.panelIcon);
    const std::vector<std::string> expected = {
        "Tokyo Japan " + CReading("Asia/Tokyo", now, "%H:%M"),
        "Chicago USA " + CReading("America/Chicago", now, "%H:%M") + ", off hours",      // 08:00
        "London UK " + CReading("Europe/London", now, "%H:%M") + ", working hours",     // 14:00
        "New York USA " + CReading("America/New_York", now, "%H:%M") + ", working hours"};  // 09:00
    EXPECT_EQ(model.View().panelLines, expected);
    // The 12-hour format, and the lines follow the present, not the moment shown.
    Start(kTokyo, now, "1", {"Tokyo Japan", "New York USA"}, "1");
    model_->Key(windowlogic::kKeyPageDown, At(now));
    EXPECT_EQ(model_->View().panelLines,
              (std::vector<std::string>{"Tokyo Japan 11:00 pm", "New York USA 09:00 am, working hours"}));
}

// Off (absent, "0" or anything but "1"): no lines, and the tz database is
// asked nothing for them; toggled on, they come; the setting is saved.
TEST_F(PanelLines, OffMeansNoLinesAndTheKeyIsSaved) {
    const std::int64_t now = GmtSeconds(2027, 1, 14, 14, 0);
    for (const char* stored : {"0", "yes", ""}) {
        TimeboxModel& model = Start(kNewYork, now, stored, {"Tokyo Japan"});
        EXPECT_FALSE(model.View().menus.panelIcon) << stored;
        EXPECT_TRUE(model.View().panelLines.empty());
        EXPECT_FALSE(model.ToSave().panel);
    }
    TimeboxModel& model = *model_;
    model.TogglePanelIcon(At(now));
    EXPECT_EQ(model.View().panelLines,
              (std::vector<std::string>{"New York USA " + CReading("America/New_York", now, "%H:%M"),
                                        "Tokyo Japan " + CReading("Asia/Tokyo", now, "%H:%M") + ", night"}));
    EXPECT_TRUE(model.ToSave().panel);
    model.TogglePanelIcon(At(now));
    EXPECT_TRUE(model.View().panelLines.empty());
    EXPECT_FALSE(model.ToSave().panel);
}

// Ticks within a minute ask the tz database nothing more for the lines; the
// minute turning changes them.
TEST_F(PanelLines, TheyChangeWhenAMinuteTurns) {
    const std::int64_t now = GmtSeconds(2027, 1, 14, 13, 59, 58);
    TimeboxModel& model = Start(kTokyo, now, "1", {"New York USA"});
    const std::vector<std::string> before = model.View().panelLines;
    model.Tick(At(now + 1));
    const int questions = zones_.questions;
    model.Tick(At(now + 1));
    const int perTickWithin = zones_.questions - questions;
    model.Tick(At(now + 2));  // 14:00:00
    EXPECT_NE(model.View().panelLines, before);
    EXPECT_EQ(model.View().panelLines[0], "Tokyo Japan 23:00");
    // Off, a tick asks exactly what it asked before the icon was on.
    Start(kTokyo, now, "0", {"New York USA"});
    model_->Tick(At(now + 1));
    const int offQuestions = zones_.questions;
    model_->Tick(At(now + 1));
    EXPECT_EQ(zones_.questions - offQuestions, perTickWithin);
}

}  // namespace
