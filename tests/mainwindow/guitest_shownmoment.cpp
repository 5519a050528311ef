// Another moment, the sun's times and the markers' tooltips in the real
// window: keys typed into the window reach the focused map, and what the
// window shows is read from its labels, as a user (or a screen reader) reads
// it. The host and the place are in New York, against the C library's zone.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "tests/support/window_fixture.h"

using testsupport::GmtSeconds;
using testsupport::ui;

namespace {

constexpr int kNewYork = 3;  // the fixture's places: Abidjan, Chicago, London, New York, Tokyo
constexpr int kTokyo = 4;

class ShownMoment : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    testsupport::ScopedTz tz_{"America/New_York"};

    // Opens the window with New York chosen, the host's clock at a GMT instant.
    Timebox& Open(std::int64_t gmtSeconds) {
        fakes.clock.SetInstant(gmtSeconds);
        fakes.settings.SaveSetting(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                   QStringLiteral("Default"), QString::number(kNewYork));
        window_ = fakes.Open(testsupport::TestDataDir() / "timebox");
        ui(window_).Timer1()->SetEnabled(false);  // the test ticks by hand
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(testsupport::WaitUntil([this] { return window_->isActiveWindow(); }));
        return *window_;
    }
    void TearDown() override { window_.reset(); }

    // A key as the user types it: into the window, to whatever holds the focus.
    void Type(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(window_->windowHandle(), key);
    }
    QString Time() const { return ui(window_).TimeLabel()->Caption(); }
    QString Line() const {
        const toolkit::Label* line = ui(window_).Find<toolkit::Label>("ShownMoment");
        return line->isHidden() ? QString() : line->Caption();
    }

    std::unique_ptr<Timebox> window_;
};

TEST_F(ShownMoment, KeysStepThePlacesWholeHoursAcrossTheChangeAndComeBack) {
    // Saturday 13 March 2027, 22:00 EST (03:00 GMT on the 14th); the clocks
    // go from 02:00 EST to 03:00 EDT at 07:00 GMT.
    const std::int64_t start = GmtSeconds(2027, 3, 14, 3, 0) + 37 * 60;  // 22:37 EST
    Timebox& window = Open(start);
    ASSERT_EQ(ui(window).Picture1(), window.focusWidget());
    EXPECT_EQ(Time(), "Saturday:  10:37 pm");
    EXPECT_EQ(Line(), "");

    Type(Qt::Key_Right);
    EXPECT_EQ(Time(), "Saturday:  11:00 pm");
    EXPECT_EQ(Line(), QString::fromUtf8("in 23 min · here Saturday 11:00 pm"));
    Type(Qt::Key_Right, 5);  // 00:00, 01:00, (02:00 does not exist), 03:00, 04:00, 05:00
    EXPECT_EQ(Time(), "Sunday:  05:00 am");
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), "Daylight Savings Time");
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, -240);
    // The C library agrees on the instant: 05:00 EDT is 09:00 GMT.
    EXPECT_EQ(window.LastShown().reading.gmtSeconds, GmtSeconds(2027, 3, 14, 9, 0));
    Type(Qt::Key_Left, 3);  // 04:00, 03:00, 01:00 EST
    EXPECT_EQ(Time(), "Sunday:  01:00 am");
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), "Standard Time");

    // The moment stands still while time passes; the line says how far it is.
    fakes.clock.AdvanceSeconds(60);
    window.Tick();
    EXPECT_EQ(Time(), "Sunday:  01:00 am");
    EXPECT_EQ(Line(), QString::fromUtf8("in 2 h 22 min · here Sunday 01:00 am"));

    Type(Qt::Key_Home);
    EXPECT_EQ(Time(), "Saturday:  10:38 pm");
    EXPECT_EQ(Line(), "");
    Type(Qt::Key_PageDown);  // 24 hours on: Sunday 23:38 EDT
    EXPECT_EQ(Time(), "Sunday:  11:38 pm");
    EXPECT_EQ(Line(), QString::fromUtf8("in 1 d · here Sunday 11:38 pm"));
    Type(Qt::Key_PageUp, 2);
    EXPECT_EQ(Time(), "Friday:  10:38 pm");
    EXPECT_EQ(Line(), QString::fromUtf8("1 d ago · here Friday 10:38 pm"));
    Type(Qt::Key_Escape);
    EXPECT_EQ(Time(), "Saturday:  10:38 pm");
    // Up and Down still choose places.
    Type(Qt::Key_Down);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kTokyo);
}

TEST_F(ShownMoment, AnotherPlaceKeepsTheMomentTheStripAndGlobeShowItAndTheAlarmKeepsToNow) {
    Timebox& window = Open(GmtSeconds(2027, 6, 1, 12, 0));  // 08:00 EDT
    const int globeNow = window.LastShown().globeFrame;
    Type(Qt::Key_Right, 4);  // 12:00 EDT, 16:00 GMT
    EXPECT_EQ(window.LastShown().globeFrame, globeNow - 4);
    ui(window).Combo1()->SetListIndex(kTokyo);
    EXPECT_EQ(Time(), "Wednesday:  01:00 am");  // 16:00 GMT in Tokyo
    EXPECT_FALSE(Line().isEmpty());
    // The strip shows the moment's offsets: Tokyo +09:00, New York -04:00 then.
    const toolkit::PictureBox* strip = ui(window).StatusBar();
    const auto segments = strip->findChildren<toolkit::Label*>();
    ASSERT_EQ(segments.size(), 3);
    EXPECT_EQ(segments[2]->accessibleName(), "Local Time Bias, Local Time Bias: +13:00 Hours");

    // Minimised, the caption is the present time of the place.
    window.showMinimized();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return window.isMinimized(); }));
    window.Tick();
    EXPECT_EQ(window.windowTitle(), "Tuesday:  09:00 pm");
    window.showNormal();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !window.isMinimized(); }));
    window.activateWindow();

    // Opening the wakeup panel comes back to now.
    ui(window).mWakeup()->trigger();
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(Time(), "Tuesday:  09:00 pm");
}

TEST_F(ShownMoment, LabelsThatShowValuesCarryThemInTheirNames) {
    Timebox& window = Open(GmtSeconds(2027, 6, 1, 12, 0));
    EXPECT_EQ(ui(window).TimeLabel()->accessibleName(), "Place time, Tuesday:  08:00 am");
    EXPECT_EQ(ui(window).cboText()->accessibleName(), "Place, New York USA");
    EXPECT_EQ(ui(window).DSTlabel()->accessibleName(), "Daylight saving, Daylight Savings Time");
    Type(Qt::Key_Right);
    EXPECT_EQ(ui(window).Find<toolkit::Label>("ShownMoment")->accessibleName(),
              QString::fromUtf8("Shown moment, in 1 h · here Tuesday 09:00 am"));
    EXPECT_EQ(ui(window).TimeLabel()->accessibleName(), "Place time, Tuesday:  09:00 am");
}

TEST_F(ShownMoment, AMarkerUnderThePointerShowsItsPlacesTime) {
    Timebox& window = Open(GmtSeconds(2027, 6, 1, 12, 0));
    toolkit::PictureBox* map = ui(window).Picture1();
    const auto restAt = [&](int x, int y) {
        QToolTip::hideText();  // the last one goes, as when the pointer moves on
        EXPECT_TRUE(testsupport::WaitUntil([] { return !QToolTip::isVisible(); }));
        const QPoint at(x + map->BorderWidth(), y + map->BorderWidth());
        QHelpEvent rest(QEvent::ToolTip, at, map->mapToGlobal(at));
        QCoreApplication::sendEvent(map, &rest);  // what Qt sends when the pointer rests
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // With the markers off, only the selected place's marker has one.
    EXPECT_EQ(restAt(164 + 5, 86 - 3), QString::fromUtf8("New York USA · Tuesday 08:00 am · GMT-04:00"));
    EXPECT_EQ(restAt(520, 96), "");
    ui(window).mMarkers()->trigger();
    EXPECT_EQ(restAt(520 - 20, 96 + 10), QString::fromUtf8("Tokyo Japan · Tuesday 09:00 pm · GMT+09:00"));
    EXPECT_EQ(restAt(520 + 30, 96), "");  // out of the reach of a click
    // At the shown moment.
    Type(Qt::Key_PageDown);
    EXPECT_EQ(restAt(520, 96), QString::fromUtf8("Tokyo Japan · Wednesday 09:00 pm · GMT+09:00"));
}

TEST_F(ShownMoment, DayAndNightAddsTheSunsTimesAfterTheMomentAndOffComputesNothing) {
    Timebox& window = Open(GmtSeconds(2027, 6, 1, 12, 0));  // Tuesday 08:00 EDT
    const auto* sun = ui(window).Find<toolkit::Label>("SunTimes");
    EXPECT_TRUE(sun->isHidden());
    ui(window).mDayNight()->trigger();
    ASSERT_FALSE(sun->isHidden());
    // New York's marker (41 N, 74.1 W): the almanac's 05:26 and 20:22 EDT on
    // 1 June, give or take the marker's half degree.
    const QRegularExpression times(QString::fromUtf8("Sunrise 05:2\\d am · Sunset 08:2\\d pm"));
    EXPECT_TRUE(times.match(sun->Caption()).hasMatch()) << sun->Caption().toStdString();
    EXPECT_EQ(sun->accessibleName(), "Sunrise and sunset, " + sun->Caption());
    // With the moment shown, the moment comes first; both fit left of DSTlabel.
    Type(Qt::Key_PageDown);
    const auto* moment = ui(window).Find<toolkit::Label>("ShownMoment");
    ASSERT_FALSE(moment->isHidden());
    EXPECT_LT(moment->geometry().right(), sun->geometry().left());
    const QString daylight = ui(window).DSTlabel()->Caption();
    const int daylightLeft = ui(window).DSTlabel()->geometry().right() -
                             ui(window).DSTlabel()->fontMetrics().horizontalAdvance(daylight);
    EXPECT_LT(sun->geometry().right(), daylightLeft);
    EXPECT_GE(sun->fontMetrics().horizontalAdvance(sun->Caption()), 0);
    EXPECT_LE(sun->fontMetrics().horizontalAdvance(sun->Caption()), sun->width());
    // The place's name moved up to make room, and back down with the line gone.
    const int nameTop = ui(window).cboText()->y();
    ui(window).mDayNight()->trigger();
    Type(Qt::Key_Home);
    EXPECT_TRUE(sun->isHidden());
    EXPECT_TRUE(moment->isHidden());
    EXPECT_GT(ui(window).cboText()->y(), nameTop);
}

}  // namespace
