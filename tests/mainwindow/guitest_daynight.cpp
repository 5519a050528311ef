// "Day and Night" on the real window, with a fake clock and an in-memory
// settings store: the night side of the map darkens under the markers and
// the day side stays as it was, the shading follows the tick, turning it off
// gives back the map as it was, and the choice is kept between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <memory>

#include "mainwindow/timebox.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_places.h"
#include "tests/support/window_fixture.h"
#include "timecalc/serialdate.h"
#include "toolkit/controls.h"
#include "toolkit/settingsstore.h"

using timecalc::MakeDate;
using timecalc::MakeTime;

using testsupport::ui;

namespace {

// Map pixels (inside the map's border) on the 20 S parallel: 10 E, where it
// is early afternoon at 12:00 GMT, and 170 W, where it is an hour after
// midnight. Both lie on open sea, away from the markers of the fixture.
constexpr QPoint kAfrica(304, 208);
constexpr QPoint kPacific(4, 208);

class DayNight : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window

    std::unique_ptr<Timebox> Open() {
        auto window = std::make_unique<Timebox>(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "timebox", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox"), .clock = clock, .settings = store, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
        window->show();
        return window;
    }
    std::optional<QString> Stored() {
        return store.GetSetting(QStringLiteral("VizuvOrev"), QStringLiteral("VizuvOrev"), QStringLiteral("DayNight"));
    }
    // The map as the user sees it, in map pixels.
    static QImage Map(Timebox& window) {
        const int edge = ui(window).Picture1()->BorderWidth();
        return ui(window).Picture1()->grab().toImage().copy(edge, edge, 600, 329);
    }
    static int Brightness(const QImage& map, QPoint at) {
        const QColor colour = map.pixelColor(at);
        return colour.red() + colour.green() + colour.blue();
    }

    // 21 June 2026, 12:00 on the host's clock (= GMT).
    testsupport::FakeClock clock{MakeDate(2026, 6, 21) + MakeTime(12, 0, 0)};
    testsupport::MemorySettingsStore store;
};

TEST_F(DayNight, TheItemFollowsTheMarkersAndPinWithASeparatorBefore) {
    auto window = Open();
    const QList<QAction*> items = ui(window).mOptions()->actions();
    const qsizetype markers = items.indexOf(ui(window).mMarkers());
    ASSERT_EQ(items.size(), markers + 12);
    // Adding and removing a city come between the markers and the pin.
    EXPECT_EQ(items[markers + 1]->objectName(), "mAddCity");
    EXPECT_EQ(items[markers + 2]->objectName(), "mRemoveCity");
    EXPECT_EQ(items[markers + 3]->objectName(), "mPin");
    EXPECT_TRUE(items[markers + 4]->isSeparator());
    EXPECT_EQ(items[markers + 5], ui(window).mDayNight());
    EXPECT_EQ(items[markers + 6]->objectName(), "mPanel");
    EXPECT_TRUE(items[markers + 6]->isCheckable());
    // Then, after a separator, the two searches for a shared working hour.
    EXPECT_TRUE(items[markers + 7]->isSeparator());
    EXPECT_EQ(items[markers + 8]->objectName(), "mNextShared");
    EXPECT_EQ(items[markers + 9]->objectName(), "mPreviousShared");
    // And what is handed on of the hour found.
    EXPECT_EQ(items[markers + 10]->objectName(), "mCopyTimes");
    EXPECT_EQ(items[markers + 10]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(items[markers + 11]->objectName(), "mSaveCalendar");
    EXPECT_EQ(items[markers + 11]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(ui(window).mDayNight()->objectName(), "mDayNight");
    EXPECT_EQ(ui(window).mDayNight()->text(), "&Day and Night");
    EXPECT_TRUE(ui(window).mDayNight()->isCheckable());
    EXPECT_FALSE(ui(window).mDayNight()->isChecked());  // first run
}

TEST_F(DayNight, OnDarkensTheNightSideOnlyAndOffGivesBackTheMap) {
    auto window = Open();
    ui(window).mMarkers()->trigger();  // rings on the night side too (Tokyo, at 21:00)
    const QImage before = Map(*window);

    ui(window).mDayNight()->trigger();
    ASSERT_TRUE(ui(window).mDayNight()->isChecked());
    const QImage shaded = Map(*window);
    EXPECT_LT(Brightness(shaded, kPacific), Brightness(before, kPacific) * 2 / 3);
    EXPECT_EQ(shaded.pixelColor(kAfrica), before.pixelColor(kAfrica));
    // The label strip is never shaded, and the markers and the selected
    // place's name stay on top: no pixel of the strip or of the white text
    // changes.
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (y >= 300 || before.pixelColor(x, y) == QColor(Qt::white))
                ASSERT_EQ(shaded.pixelColor(x, y), before.pixelColor(x, y)) << x << "," << y;
        }
    }

    ui(window).mDayNight()->trigger();
    EXPECT_FALSE(ui(window).mDayNight()->isChecked());
    EXPECT_EQ(Map(*window), before);
}

TEST_F(DayNight, TheShadingMovesWithTheTickAtEachNewMinute) {
    auto window = Open();
    const QImage unshaded = Map(*window);
    ui(window).mDayNight()->trigger();
    // Twelve hours later: night over Africa, early afternoon over the Pacific.
    clock.Set(MakeDate(2026, 6, 22) + MakeTime(0, 0, 0));
    window->Tick();
    const QImage midnight = Map(*window);
    EXPECT_LT(Brightness(midnight, kAfrica), Brightness(unshaded, kAfrica) * 2 / 3);
    EXPECT_EQ(midnight.pixelColor(kPacific), unshaded.pixelColor(kPacific));
}

TEST_F(DayNight, TheChoiceIsSavedOnCloseAndReadAtStartUp) {
    {
        auto window = Open();
        ui(window).mDayNight()->trigger();
        window->close();
    }
    EXPECT_EQ(Stored(), "1");
    {
        auto window = Open();
        EXPECT_TRUE(ui(window).mDayNight()->isChecked());
        ui(window).mDayNight()->trigger();
        window->close();
    }
    EXPECT_EQ(Stored(), "0");
    store.SaveSetting(QStringLiteral("VizuvOrev"), QStringLiteral("VizuvOrev"), QStringLiteral("DayNight"),
                      QStringLiteral("yes"));
    auto window = Open();
    EXPECT_FALSE(ui(window).mDayNight()->isChecked());
}

TEST_F(DayNight, TheStoredChoiceShadesTheMapFromTheStart) {
    QImage unshaded;
    {
        auto window = Open();
        unshaded = Map(*window);
    }
    store.SaveSetting(QStringLiteral("VizuvOrev"), QStringLiteral("VizuvOrev"), QStringLiteral("DayNight"),
                      QStringLiteral("1"));
    auto window = Open();
    const QImage shaded = Map(*window);
    EXPECT_LT(Brightness(shaded, kPacific), Brightness(unshaded, kPacific) * 2 / 3);
    EXPECT_EQ(shaded.pixelColor(kAfrica), unshaded.pixelColor(kAfrica));
}

}  // namespace
