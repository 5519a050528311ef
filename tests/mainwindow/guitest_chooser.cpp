// The location chooser on the real window: picking a place by a click on the
// map, by keys and through the list; the markers on the map's kept layer,
// checked on its pixels; the bias strip; a broken record; and the daylight
// state followed from minute to minute.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTextEdit>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QRect>
#include <cstdint>
#include <memory>

#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_places.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_fixture.h"
#include "timecalc/serialdate.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"

using timecalc::MakeDate;
using timecalc::MakeTime;

using testsupport::ui;

namespace {

// Rows of tests/data/chooser/maindata.dat.
enum Row : int { kChicago = 0, kDenver = 1, kDublin = 2, kTokyo = 3, kNowhere = 4, kAtlantis = 5 };
// Map positions of its markers.
constexpr QPoint kChicagoAt(150, 120);
constexpr QPoint kDenverAt(400, 200);
constexpr QPoint kDublinAt(280, 60);
constexpr QPoint kTokyoAt(450, 100);

// Drawn pixels of the kept layer inside a rectangle of map pixels.
int DrawnPixels(const QImage& layer, const QRect& area) {
    int drawn = 0;
    const QRect inside = area.intersected(layer.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qAlpha(layer.pixel(x, y)) > 0) ++drawn;
    return drawn;
}

// White (or nearly) pixels of the drawn layer inside an area.
int WhitePixels(const QImage& layer, const QRect& area) {
    int white = 0;
    const QRect inside = area.intersected(layer.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = QColor::fromRgba(layer.pixel(x, y));
            if (colour.alpha() > 200 && colour.red() > 200 && colour.green() > 200 && colour.blue() > 200) ++white;
        }
    return white;
}

// The rows around a marker where its text is drawn (the text's top is 5 px
// above the place).
QRect TextRows(QPoint place, int left, int right) { return QRect(QPoint(left, place.y() - 6), QPoint(right, place.y() + 14)); }

class ChooserWindow : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    void SetUp() override {
        // Thursday 1 July 1999, 12:00 on the host's clock.
        clock_.Set(MakeDate(1999, 7, 1) + MakeTime(12, 0, 0));
    }
    void TearDown() override {
        window_.reset();
    }

    // Opens the window on the fixture's places; localBias is the host's
    // (minutes, GMT = host time + localBias).
    Timebox& Open(int localBias = 0) {
        clock_.SetLocalBias(static_cast<std::int16_t>(localBias));
        window_ = std::make_unique<Timebox>(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "chooser", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "chooser"), .clock = clock_, .settings = fakes.settings, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
        window_->show();
        return *window_;
    }

    const QImage& Layer() { return ui(window_).Picture1()->Surface()->Layer(); }

    // A press and release of the left button at map pixels (x, y).
    void ClickMap(int x, int y) {
        toolkit::PictureBox* map = ui(window_).Picture1();
        const QPointF at(x + map->BorderWidth(), y + map->BorderWidth());
        QMouseEvent press(QEvent::MouseButtonPress, at, map->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(map, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, map->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(map, &release);
    }

    // A key as the user types it: into the window, which hands it to
    // whatever holds the focus.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }

    // A left click on a label or image.
    static void Click(QWidget* target) {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    QImage Strip() {
        QCoreApplication::processEvents();
        return ui(window_).StatusBar()->grab().toImage();
    }

    testsupport::FakeClock clock_;
    std::unique_ptr<Timebox> window_;
};

TEST_F(ChooserWindow, AClickNearAMarkerSelectsItsPlace) {
    // The host is five hours west, in daylight time.
    Timebox& window = Open(300);
    ui(window).Combo1()->SetListIndex(kTokyo);
    const QImage tokyoStrip = Strip();

    ClickMap(kChicagoAt.x() + 12, kChicagoAt.y() - 8);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kChicago);
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Chicago USA"));
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), QStringLiteral("Daylight Savings Time"));
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, -300);
    // Host 12:00 is 17:00 GMT, 12:00 in Chicago's daylight time.
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), QStringLiteral("Thursday:  12:00 pm"));
    const QImage chicagoStrip = Strip();
    EXPECT_NE(chicagoStrip, tokyoStrip);
    // The marker moved with the selection.
    EXPECT_GT(DrawnPixels(Layer(), TextRows(kChicagoAt, kChicagoAt.x() - 3, kChicagoAt.x() + 120)), 0);
    EXPECT_EQ(DrawnPixels(Layer(), TextRows(kTokyoAt, 300, 470)), 0);

    // The strip is the one that choosing Chicago from the list draws.
    ui(window).Combo1()->SetListIndex(kTokyo);
    ui(window).Combo1()->SetListIndex(kChicago);
    EXPECT_EQ(Strip(), chicagoStrip);
}

TEST_F(ChooserWindow, APickIsWholeBeforeTheNextInputAndTheNextInputWins) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kTokyo);
    const QImage tokyoStrip = Strip();
    ui(window).Combo1()->SetListIndex(kDublin);
    // A click near Tokyo waits in the queue while Chicago is being chosen:
    // Chicago's update runs to its end first, with no input let in halfway.
    toolkit::PictureBox* map = ui(window).Picture1();
    const QPointF at(kTokyoAt.x() + map->BorderWidth(), kTokyoAt.y() + map->BorderWidth());
    QCoreApplication::postEvent(map, new QMouseEvent(QEvent::MouseButtonPress, at, map->mapToGlobal(at),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    ui(window).Combo1()->SetListIndex(kChicago);
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Chicago USA"));
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, -300);
    // Then the click: Tokyo, whole.
    QCoreApplication::processEvents();
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kTokyo);
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Tokyo Japan"));
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, 540);
    EXPECT_EQ(Strip(), tokyoStrip);
    EXPECT_GT(WhitePixels(Layer(), TextRows(kTokyoAt, 330, kTokyoAt.x() - 8)), 20);
    EXPECT_EQ(DrawnPixels(Layer(), TextRows(kChicagoAt, 0, 300)), 0);
}

TEST_F(ChooserWindow, AClickWithNoMarkerInRangeChangesNothing) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kDublin);
    ClickMap(kChicagoAt.x() + 30, kChicagoAt.y());   // 30 to the side
    ClickMap(kChicagoAt.x(), kChicagoAt.y() + 11);   // 11 below
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kDublin);
    ClickMap(kChicagoAt.x() - 29, kChicagoAt.y() + 10);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kChicago);
}

TEST_F(ChooserWindow, NamesStayOnTheMap) {
    Timebox& window = Open();
    // x 450 is in the right third: the name ends with the ring at the place.
    ui(window).Combo1()->SetListIndex(kTokyo);
    EXPECT_GT(WhitePixels(Layer(), TextRows(kTokyoAt, 330, kTokyoAt.x() - 8)), 20);
    EXPECT_GT(DrawnPixels(Layer(), TextRows(kTokyoAt, kTokyoAt.x() - 4, kTokyoAt.x() + 5)), 0);  // the ring
    EXPECT_EQ(DrawnPixels(Layer(), TextRows(kTokyoAt, kTokyoAt.x() + 7, 599)), 0);
    // x 400 is not: the ring at the place, then the name.
    ui(window).Combo1()->SetListIndex(kDenver);
    EXPECT_GT(WhitePixels(Layer(), TextRows(kDenverAt, kDenverAt.x() + 8, 560)), 20);
    EXPECT_GT(DrawnPixels(Layer(), TextRows(kDenverAt, kDenverAt.x() - 2, kDenverAt.x() + 5)), 0);  // the ring
    EXPECT_EQ(DrawnPixels(Layer(), TextRows(kDenverAt, 0, kDenverAt.x() - 3)), 0);
    // Only the selected place is marked.
    EXPECT_EQ(DrawnPixels(Layer(), TextRows(kTokyoAt, 300, 599)), 0);
}

TEST_F(ChooserWindow, APlaceAtXZeroHasNoMarkerAndStillClears) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kTokyo);
    ASSERT_GT(DrawnPixels(Layer(), Layer().rect()), 0);
    ui(window).Combo1()->SetListIndex(kNowhere);
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Nowhere Sea"));
    EXPECT_EQ(DrawnPixels(Layer(), Layer().rect()), 0);
}

TEST_F(ChooserWindow, WorldMarkersOnAndOff) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kTokyo);
    const QRect chicagoRing = TextRows(kChicagoAt, kChicagoAt.x() - 3, kChicagoAt.x() + 6);
    const QRect dublinRing = TextRows(kDublinAt, kDublinAt.x() - 3, kDublinAt.x() + 6);
    const QRect denverRing = TextRows(kDenverAt, kDenverAt.x() - 3, kDenverAt.x() + 6);
    EXPECT_EQ(DrawnPixels(Layer(), chicagoRing), 0);

    ui(window).mMarkers()->trigger();
    EXPECT_TRUE(ui(window).mMarkers()->isChecked());
    EXPECT_GT(DrawnPixels(Layer(), chicagoRing), 0);
    EXPECT_GT(DrawnPixels(Layer(), dublinRing), 0);
    EXPECT_GT(DrawnPixels(Layer(), denverRing), 0);
    // A bare ring: no name beside it.
    EXPECT_EQ(DrawnPixels(Layer(), TextRows(kChicagoAt, kChicagoAt.x() + 10, kChicagoAt.x() + 120)), 0);
    // The selected place keeps its name.
    EXPECT_GT(WhitePixels(Layer(), TextRows(kTokyoAt, 330, kTokyoAt.x() - 8)), 20);
    // Another selection keeps every ring.
    ui(window).Combo1()->SetListIndex(kDublin);
    EXPECT_GT(DrawnPixels(Layer(), chicagoRing), 0);
    EXPECT_GT(DrawnPixels(Layer(), TextRows(kTokyoAt, kTokyoAt.x() - 4, kTokyoAt.x() + 5)), 0);

    ui(window).mMarkers()->trigger();
    EXPECT_FALSE(ui(window).mMarkers()->isChecked());
    EXPECT_EQ(DrawnPixels(Layer(), chicagoRing), 0);
    EXPECT_EQ(DrawnPixels(Layer(), denverRing), 0);
    EXPECT_EQ(DrawnPixels(Layer(), TextRows(kTokyoAt, 300, 599)), 0);
    EXPECT_GT(WhitePixels(Layer(), TextRows(kDublinAt, kDublinAt.x() + 8, 420)), 20);  // Dublin's name
}

TEST_F(ChooserWindow, TheListOpensAndCloses) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kChicago);
    ASSERT_TRUE(ui(window).Combo1()->isHidden());
    Click(ui(window).Image1());
    EXPECT_FALSE(ui(window).Combo1()->isHidden());
    EXPECT_TRUE(ui(window).cboText()->HasBorder());
    Click(ui(window).Image1());
    EXPECT_TRUE(ui(window).Combo1()->isHidden());
    EXPECT_FALSE(ui(window).cboText()->HasBorder());
    // The banner text works as the arrow does.
    Click(ui(window).cboText());
    EXPECT_FALSE(ui(window).Combo1()->isHidden());
    Click(ui(window).cboText());
    EXPECT_TRUE(ui(window).Combo1()->isHidden());
    // Choosing an item closes the list.
    Click(ui(window).Image1());
    ui(window).Combo1()->SetListIndex(kDenver);
    EXPECT_TRUE(ui(window).Combo1()->isHidden());
    EXPECT_FALSE(ui(window).cboText()->HasBorder());
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Denver USA"));
}

TEST_F(ChooserWindow, ThePressedLook) {
    Timebox& window = Open();
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, ui(window).Image1()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(ui(window).Image1(), &press);
    EXPECT_TRUE(ui(window).Image1()->HasBorder());
    EXPECT_TRUE(ui(window).cboText()->HasBorder());
    QMouseEvent release(QEvent::MouseButtonRelease, at, ui(window).Image1()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ui(window).Image1(), &release);
    EXPECT_FALSE(ui(window).Image1()->HasBorder());
    EXPECT_TRUE(ui(window).cboText()->HasBorder());  // the list is open now
}

TEST_F(ChooserWindow, TheListAndKeysAreDeadWhileTheWakeupPanelIsInFront) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kChicago);
    ui(window).mWakeup()->trigger();
    Click(ui(window).Image1());
    Click(ui(window).cboText());
    EXPECT_TRUE(ui(window).Combo1()->isHidden());
    EXPECT_FALSE(ui(window).cboText()->HasBorder());
    EXPECT_FALSE(ui(window).Image1()->HasBorder());
    Type(Qt::Key_Down);
    Type(Qt::Key_T);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kChicago);

    ui(window).mWakeup()->trigger();
    Type(Qt::Key_Down);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kDenver);
    Click(ui(window).Image1());
    EXPECT_FALSE(ui(window).Combo1()->isHidden());
}

// Picked from the list with the mouse, the next keys still choose places:
// they neither stay with the closed list nor reach the alarm text behind the
// map.
TEST_F(ChooserWindow, KeysAfterAListPickReachTheChooser) {
    Timebox& window = Open();
    window.activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return window.isActiveWindow(); }));
    window.BuildWakeupPanel();  // there, hidden behind the map, as after it was once open
    const QString alarmText = ui(window).AlarmTime()->toPlainText();
    Click(ui(window).Image1());
    ASSERT_FALSE(ui(window).Combo1()->isHidden());
    const QRect dublin = ui(window).Combo1()->visualItemRect(ui(window).Combo1()->item(kDublin));
    QTest::mouseClick(ui(window).Combo1()->viewport(), Qt::LeftButton, Qt::NoModifier, dublin.center());
    ASSERT_EQ(ui(window).Combo1()->ListIndex(), kDublin);
    ASSERT_TRUE(ui(window).Combo1()->isHidden());

    Type(Qt::Key_Q);  // no place starts with Q
    Type(Qt::Key_Down);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kTokyo);
    Type(Qt::Key_C);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kChicago);
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Chicago USA"));
    EXPECT_EQ(ui(window).AlarmTime()->toPlainText(), alarmText);
    EXPECT_EQ(QApplication::focusWidget(), ui(window).Picture1());
}

TEST_F(ChooserWindow, KeysOnTheMap) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kChicago);
    Type(Qt::Key_Up);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kChicago);
    Type(Qt::Key_T);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kTokyo);
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Tokyo Japan"));
    Type(Qt::Key_Down);
    Type(Qt::Key_Down);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kAtlantis);
    Type(Qt::Key_Down);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kAtlantis);
    // D from Dublin, a later D, finds Denver.
    ui(window).Combo1()->SetListIndex(kDublin);
    Type(Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kDenver);
    // The keypad's 4 reports 100, a lower-case d; no place starts with one.
    Type(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kDenver);
}

TEST_F(ChooserWindow, ABrokenRecordIsListedAndChosenInOrder) {
    Timebox& window = Open();
    ASSERT_EQ(ui(window).Combo1()->ListCount(), 6);
    EXPECT_EQ(ui(window).Combo1()->List(kAtlantis), QStringLiteral("Atlantis Broken"));
    ui(window).Combo1()->SetListIndex(kTokyo);
    const QImage tokyoStrip = Strip();

    Type(Qt::Key_A);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kAtlantis);
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Atlantis Broken"));
    // Its offset counts as 0: GMT, which is the host's clock here.
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, 0);
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), QStringLiteral("Standard Time"));
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), QStringLiteral("Thursday:  12:00 pm"));
    // No marker of its own, and the layer is cleared.
    EXPECT_EQ(DrawnPixels(Layer(), Layer().rect()), 0);
    EXPECT_NE(Strip(), tokyoStrip);

    // Every other place still gets its ring; the broken one is skipped.
    ui(window).mMarkers()->trigger();
    EXPECT_GT(DrawnPixels(Layer(), TextRows(kChicagoAt, kChicagoAt.x() - 3, kChicagoAt.x() + 6)), 0);
    EXPECT_GT(DrawnPixels(Layer(), TextRows(kTokyoAt, kTokyoAt.x() - 4, kTokyoAt.x() + 5)), 0);
    ui(window).Combo1()->SetListIndex(kChicago);
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, -300);
}

TEST_F(ChooserWindow, TheStripIsBlankWithNothingSelected) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kChicago);
    const QImage chosen = Strip();
    ui(window).Combo1()->SetListIndex(-1);
    const QImage blank = Strip();
    EXPECT_NE(blank, chosen);
    // Only the strip's navy background remains.
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(QColor(blank.pixel(x, y)), QColor(0, 0, 128)) << x << "," << y;
}

TEST_F(ChooserWindow, TheStripHasTwoSeparatorLines) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kChicago);
    const QImage strip = Strip();
    // Columns white from top to bottom.
    int lines = 0;
    int run = 0;
    for (int x = 0; x < strip.width(); ++x) {
        bool full = true;
        for (int y = 0; y < strip.height() && full; ++y) full = QColor(strip.pixel(x, y)) == QColor(Qt::white);
        if (full) {
            ++run;
        } else {
            if (run > 0) {
                EXPECT_EQ(run, 3) << "a line ending at x " << x;
                ++lines;
            }
            run = 0;
        }
    }
    EXPECT_EQ(lines, 2);
}

TEST_F(ChooserWindow, DaylightTimeIsReadOnThePlacesOwnClock) {
    // A host in Tokyo: its clock reads 16:30 on 4 April 1999, 07:30 GMT, when
    // Chicago's standard clock reads 01:30, before its change at 02:00.
    clock_.Set(MakeDate(1999, 4, 4) + MakeTime(16, 30, 0));
    Timebox& window = Open(-540);
    ui(window).Combo1()->SetListIndex(kChicago);
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), QStringLiteral("Standard Time"));
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, -360);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), QStringLiteral("Sunday:  01:30 am"));
}

TEST_F(ChooserWindow, APlaceLeftSelectedFollowsItsChange) {
    // Host at GMT; Chicago changes at 08:00 GMT on 4 April 1999.
    clock_.Set(MakeDate(1999, 4, 4) + MakeTime(7, 59, 30));
    Timebox& window = Open(0);
    ui(window).Combo1()->SetListIndex(kChicago);
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), QStringLiteral("Standard Time"));
    const QImage standardStrip = Strip();

    clock_.AdvanceSeconds(20);  // 07:59:50, the same minute
    window.Tick();
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), QStringLiteral("Standard Time"));

    clock_.AdvanceSeconds(15);  // 08:00:05
    window.Tick();
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), QStringLiteral("Daylight Savings Time"));
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, -300);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), QStringLiteral("Sunday:  03:00 am"));
    EXPECT_NE(Strip(), standardStrip);

    // A place with no change stays as it is.
    ui(window).Combo1()->SetListIndex(kTokyo);
    clock_.AdvanceSeconds(60);
    window.Tick();
    EXPECT_EQ(window.LastShown().place.offset.zoneBias, 540);
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), QStringLiteral("Standard Time"));
}

}  // namespace
