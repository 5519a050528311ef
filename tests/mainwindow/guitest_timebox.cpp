// The main window driven on the offscreen platform with a fake clock, an
// in-memory settings store and a five-place fixture: start-up, settings kept
// between runs, minimising, the formats, the tick and the globe.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest/QTest>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>

#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_places.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "tests/support/window_fixture.h"
#include "timecalc/serialdate.h"
#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"
#include "toolkit/settingsstore.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"

using timecalc::MakeDate;
using timecalc::MakeTime;

using testsupport::ui;

namespace {

// Drives the main window on the offscreen platform with a fake clock and an in-memory settings
// store, checking start-up placement, settings saved on close and read back on the next run,
// stored values that make no sense, the three formats, the tick and the globe. Each test sets the
// clock or stores settings first, then calls Open, so the new window reads them at start-up, and
// reads the store back after close. The parameterised suites run their cases through this same
// fixture. HostZoneTimebox sets the C library's zone so that host readings cross real daylight
// changes, and CountingClock wraps the clock to count readings per event.
class TimeboxTest : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window

    // Builds a fresh window from this fixture's clock and store, with every other service taken
    // from fakes; two windows opened in one test share the same store and clock.
    std::unique_ptr<Timebox> Open() {
        return std::make_unique<Timebox>(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "timebox", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox"), .clock = clock, .settings = store, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
    }
    // Writes under the application and section names the window reads at start-up, so a value
    // stored before Open is what that window sees.
    void Store(const char* key, const QString& value) {
        store.SaveSetting(QStringLiteral("VizuvOrev"), QStringLiteral("VizuvOrev"), QString::fromLatin1(key), value);
    }
    // Empty optional when the key was never written, which is how a test tells a value that was
    // not saved from an empty one.
    std::optional<QString> Stored(const char* key) {
        return store.GetSetting(QStringLiteral("VizuvOrev"), QStringLiteral("VizuvOrev"), QString::fromLatin1(key));
    }
    // The primary screen's size, from which the tests work out the centred position.
    static QSize Screen() { return QGuiApplication::primaryScreen()->geometry().size(); }

    // Saturday 12 December 2026, 18:15:00 on the host's clock.
    testsupport::FakeClock clock{MakeDate(2026, 12, 12) + MakeTime(18, 15, 0)};
    // Counts its flushes, so a test can check how many times closing wrote the settings out.
    testsupport::MemorySettingsStore store;
};

TEST_F(TimeboxTest, FirstRunIsCentredWithThe12HourFormatAndTheFirstPlace) {
    auto window = Open();
    EXPECT_EQ(window->objectName(), "timebox");
    EXPECT_EQ(window->windowTitle(), "World Time");
    const QSize frame = window->frameGeometry().size();
    // Centred means half the space left beside the frame: a 1024-pixel screen and a 610-pixel
    // frame give (1024 − 610) / 2 = 207.
    EXPECT_EQ(window->x(), (Screen().width() - frame.width()) / 2);
    EXPECT_EQ(window->y(), (Screen().height() - frame.height()) / 2);
    EXPECT_EQ(ui(window).Combo1()->ListCount(), 5);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), 0);
    EXPECT_EQ(ui(window).cboText()->Caption(), "Abidjan Ivory Coast");
    EXPECT_FALSE(ui(window).mFormat()[0]->isChecked());
    EXPECT_TRUE(ui(window).mFormat()[1]->isChecked());
    EXPECT_FALSE(ui(window).mFormat()[2]->isChecked());
    EXPECT_FALSE(ui(window).mWakeup()->isChecked());
    EXPECT_FALSE(ui(window).mMarkers()->isChecked());
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Saturday:  06:15 pm");
    window->show();
    EXPECT_EQ(window->windowTitle(), "Varnelo");
    EXPECT_EQ(window->focusWidget(), ui(window).Picture1());
}

TEST_F(TimeboxTest, WindowIsFixedInSizeWithAMinimiseBoxOnly) {
    auto window = Open();
    EXPECT_EQ(window->centralWidget()->size(), QSize(604, 406));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Frame1 is made behind the map; Combo1 was brought to the front.
    window->BuildWakeupPanel();
    const QObjectList& stack = ui(window).Surface()->children();
    // A lower index among the surface's children is painted first, so Frame1 lies behind Picture1.
    EXPECT_LT(stack.indexOf(static_cast<QObject*>(ui(window).Frame1())), stack.indexOf(static_cast<QObject*>(ui(window).Picture1())));
    EXPECT_EQ(ui(window).Picture1()->geometry(), QRect(0, 48, 604, 333));
    EXPECT_FALSE(ui(window).Combo1()->isVisibleTo(window.get()));
}

// The inner block closes and destroys the first window before the second Open reads the same
// store.
TEST_F(TimeboxTest, SettingsAreSavedOnCloseAndRestoredOnTheNextRun) {
    {
        auto window = Open();
        window->show();
        ui(window).Combo1()->SetListIndex(3);
        ui(window).mFormat()[2]->trigger();
        window->move(100, 50);
        window->close();
    }
    EXPECT_EQ(Stored("Default"), "3");
    EXPECT_EQ(Stored("TimeFormat"), "2");
    // The position is stored in twips at 15 per pixel: 100 × 15 = 1500 and 50 × 15 = 750.
    EXPECT_EQ(Stored("Left"), "1500");
    EXPECT_EQ(Stored("Top"), "750");
    // Closing flushes the store exactly once.
    EXPECT_EQ(store.FlushCount(), 1);

    auto window = Open();
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), 3);
    EXPECT_EQ(ui(window).cboText()->Caption(), "New York USA");
    EXPECT_TRUE(ui(window).mFormat()[2]->isChecked());
    EXPECT_EQ(window->pos(), QPoint(100, 50));
}

// Stands in the expected left or top for "centred", since the centred value depends on the screen;
// no case expects this number as a real position.
constexpr int kCentred = -99999;

// One stored key and its text, with the placement, list index and checked format expected after
// start-up; for example "Left" "-1500" expects -1500 / 15 = -100 pixels, and "Top" "1e300" falls
// back to 41, the 615-twip design top.
struct NonsenseCase {
    const char* key;
    const char* text;
    int left;       // pixels; kCentred: centred on the screen
    int top;        // pixels; kCentred: centred on the screen
    int listIndex;
    int format;
};

// Names each case by its key and text in the test output.
void PrintTo(const NonsenseCase& given, std::ostream* out) { *out << given.key << "=" << given.text; }

class TimeboxNonsenseTest : public TimeboxTest, public ::testing::WithParamInterface<NonsenseCase> {};

// Only the one key is stored, so every other setting falls back to its first-run value: centred,
// the first place and format item 1.
TEST_P(TimeboxNonsenseTest, GivesAnOrderlyStart) {
    const NonsenseCase& given = GetParam();
    Store(given.key, QString::fromLatin1(given.text));
    auto window = Open();
    const QSize frame = window->frameGeometry().size();
    const int centredLeft = (Screen().width() - frame.width()) / 2;
    const int centredTop = (Screen().height() - frame.height()) / 2;
    EXPECT_EQ(window->x(), given.left == kCentred ? centredLeft : given.left);
    EXPECT_EQ(window->y(), given.top == kCentred ? centredTop : given.top);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), given.listIndex);
    EXPECT_EQ(ui(window).CheckedFormat(), given.format);
}

// The design position is 420, 615 twips: 28, 41 pixels.
INSTANTIATE_TEST_SUITE_P(
    Settings, TimeboxNonsenseTest,
    ::testing::Values(NonsenseCase{"Left", "abc", 28, kCentred, 0, 1},     // not a number: design position
                      NonsenseCase{"Left", "", 28, kCentred, 0, 1},
                      NonsenseCase{"Left", "nan", 28, kCentred, 0, 1},
                      NonsenseCase{"Left", "-1e30", 28, kCentred, 0, 1},   // no window system takes that
                      NonsenseCase{"Left", "-1500", -100, kCentred, 0, 1}, // off the left edge stays
                      NonsenseCase{"Top", "1e300", kCentred, 41, 0, 1},    // beyond single precision
                      NonsenseCase{"Top", "1e30", kCentred, 41, 0, 1},     // no window system takes that
                      NonsenseCase{"Top", "6000", 0, 0, 0, 1},       // past the bottom: top-left corner
                      NonsenseCase{"TimeFormat", "7", kCentred, kCentred, 0, 1}, // out of range: as if absent
                      NonsenseCase{"TimeFormat", "-1", kCentred, kCentred, 0, 1},
                      NonsenseCase{"TimeFormat", "x", kCentred, kCentred, 0, 0}, // not a number: item 0
                      NonsenseCase{"TimeFormat", "2", kCentred, kCentred, 0, 2},
                      NonsenseCase{"Default", "-5", kCentred, kCentred, 0, 1},   // no such position: the first
                      NonsenseCase{"Default", "5", kCentred, kCentred, 0, 1},
                      NonsenseCase{"Default", "abc", kCentred, kCentred, 0, 1},
                      NonsenseCase{"Default", "-1", kCentred, kCentred, 0, 1},
                      NonsenseCase{"Default", "4", kCentred, kCentred, 4, 1},
                      NonsenseCase{"Default", "1.5", kCentred, kCentred, 2, 1}));  // halves to even

TEST_F(TimeboxTest, StoredLeftPastTheRightEdgeMovesTheWindowToTheCorner) {
    // (width − 100) pixels in twips puts the left edge 100 pixels short of the screen's right
    // edge, too little room for the window; Top 300 twips is 20 pixels, yet both end up at the
    // corner.
    Store("Left", QString::number((Screen().width() - 100) * 15));
    Store("Top", QStringLiteral("300"));
    auto window = Open();
    EXPECT_EQ(window->pos(), QPoint(0, 0));
}

// The stored 1500, 750 twips are 100, 50 pixels; the move to 200, 200 and the minimising come
// after.
TEST_F(TimeboxTest, ClosingWhileMinimisedKeepsTheOldPlacement) {
    Store("Left", QStringLiteral("1500"));
    Store("Top", QStringLiteral("750"));
    auto window = Open();
    window->show();
    ui(window).Combo1()->SetListIndex(2);
    window->move(200, 200);
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    window->close();
    // The place and the format are still written while minimised, but Left and Top keep the values
    // stored before the run.
    EXPECT_EQ(Stored("Default"), "2");
    EXPECT_EQ(Stored("TimeFormat"), "1");
    EXPECT_EQ(Stored("Left"), "1500");
    EXPECT_EQ(Stored("Top"), "750");
}

TEST_F(TimeboxTest, MinimisedTheCaptionShowsThePlacesTimeAndRestoredTheTitle) {
    auto window = Open();
    window->show();
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    // While minimised the label is blank and the tick writes the time into the window's title
    // instead.
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "");
    window->Tick();
    EXPECT_EQ(window->windowTitle(), "Saturday:  06:15 pm");
    window->showNormal();
    EXPECT_EQ(window->windowTitle(), "Varnelo");
}

TEST_F(TimeboxTest, LabelIsRewrittenOnlyWhenItsTextChanges) {
    auto window = Open();
    window->show();
    window->showMinimized();
    window->Tick();
    // A title set by hand shows whether the next tick writes it again.
    window->setWindowTitle(QStringLiteral("unchanged"));
    // 18:15:15 is still 06:15 pm, so the text is unchanged and the title is left alone; 16 seconds
    // more reach 18:16:00 and the new minute is written.
    clock.AdvanceSeconds(44);  // 18:15:44, same minute
    window->Tick();
    EXPECT_EQ(window->windowTitle(), "unchanged");
    clock.AdvanceSeconds(16);  // 18:16:00
    window->Tick();
    EXPECT_EQ(window->windowTitle(), "Saturday:  06:16 pm");
}

// A format item with the time label it gives and what "06:00 pm", typed in the alarm box, becomes.
struct FormatCase {
    int item;
    const char* label;
    const char* alarm;
};

void PrintTo(const FormatCase& given, std::ostream* out) { *out << "item " << given.item; }

class TimeboxFormatTest : public TimeboxTest, public ::testing::WithParamInterface<FormatCase> {};

// Exactly one item is checked after a trigger; only item 2 rewrites the alarm text, turning "06:00
// pm" into "18:00".
TEST_P(TimeboxFormatTest, ItemSetsTheLabelAndTheAlarmText) {
    const FormatCase& given = GetParam();
    auto window = Open();
    window->BuildWakeupPanel();
    ui(window).AlarmTime()->setPlainText(QStringLiteral("06:00 pm"));
    ui(window).mFormat()[given.item]->trigger();
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(ui(window).mFormat()[static_cast<std::size_t>(item)]->isChecked(), item == given.item);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), given.label);
    EXPECT_EQ(ui(window).AlarmTime()->toPlainText(), given.alarm);
}

INSTANTIATE_TEST_SUITE_P(Items, TimeboxFormatTest,
                         ::testing::Values(FormatCase{0, "12/12/26 18:15:00", "06:00 pm"},
                                           FormatCase{1, "Saturday:  06:15 pm", "06:00 pm"},
                                           FormatCase{2, "Saturday:  18:15", "18:00"}));

TEST_F(TimeboxTest, AlarmTextStartsAtSixInTheMorningFollowedByALineBreak) {
    auto window = Open();
    window->BuildWakeupPanel();
    // The panel's text ends with a line break, which survives the change to the 24-hour format.
    EXPECT_EQ(ui(window).AlarmTime()->toPlainText(), "06:00 am\n");
    ui(window).mFormat()[2]->trigger();
    EXPECT_EQ(ui(window).AlarmTime()->toPlainText(), "06:00\n");
    // A panel first needed after the format changed starts in that format.
    auto later = Open();
    ui(later).mFormat()[2]->trigger();
    later->BuildWakeupPanel();
    EXPECT_EQ(ui(later).AlarmTime()->toPlainText(), "06:00\n");
}

// The time and the daylight label below it share their right edge, whatever
// the time's text.
TEST_F(TimeboxTest, TheTimesRightEdgeStaysAboveTheDaylightLabels) {
    auto window = Open();
    window->show();
    // The design's left edge plus its width, minus one because QRect::right is inclusive: at 15
    // twips per pixel, 392 + 201 − 1 = 592.
    const int designRight = toolkit::TwipsToPixels(5880) + toolkit::TwipsToPixels(3015) - 1;
    for (int item = 0; item < 3; ++item) {
        ui(window).mFormat()[item]->trigger();
        const QRect time = ui(window).TimeLabel()->geometry();
        EXPECT_EQ(time.right(), designRight) << ui(window).TimeLabel()->Caption().toStdString();
        EXPECT_EQ(time.right(), ui(window).DSTlabel()->geometry().right());
        // In every format the label stays at least as wide as its own text asks.
        EXPECT_GE(time.width(), ui(window).TimeLabel()->sizeHint().width());
    }
}

// Triggering the item already checked leaves it checked rather than clearing it.
TEST_F(TimeboxTest, MenuClickOnTheCheckedFormatKeepsItChecked) {
    auto window = Open();
    ui(window).mFormat()[1]->trigger();
    EXPECT_TRUE(ui(window).mFormat()[1]->isChecked());
    ui(window).mFormat()[2]->trigger();
    EXPECT_FALSE(ui(window).mFormat()[1]->isChecked());
    EXPECT_TRUE(ui(window).mFormat()[2]->isChecked());
}

// The host's bias is added to its local time to get GMT: 12:00 + 300 minutes = 17:00 GMT, which
// Abidjan shows as it is; Tokyo's 540 minutes east give 17:00 + 9 h = 02:00 on Sunday.
TEST_F(TimeboxTest, PlaceTimeAddsTheHostBiasAndThePlaceOffset) {
    clock.SetLocalBias(300);
    clock.Set(MakeDate(2026, 12, 12) + MakeTime(12, 0, 0));
    auto window = Open();
    ui(window).mFormat()[2]->trigger();
    EXPECT_EQ(window->LastShown().reading.localBias, 300);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Saturday:  17:00");
    ui(window).Combo1()->SetListIndex(4);  // Tokyo, 540 east
    EXPECT_EQ(window->LastShown().place.offset.zoneBias, 540);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  02:00");
    // The same moment as a date serial in Tokyo: 13 December at 02:00.
    EXPECT_DOUBLE_EQ(window->LastShown().place.ZoneNow(), MakeDate(2026, 12, 13) + MakeTime(2, 0, 0));
}

// The globe as the window's surface should hold it for one frame.
QImage GlobeAlone(int frame) {
    // A transparent image the size of the window, holding only one globe frame, its 160 × 120
    // bitmap scaled to 54 × 42 at (1, 1).
    QImage expected(QSize(604, 406), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.drawPixmap(QRectF(1, 1, 54, 42), toolkit::LoadBitmap(frame), QRectF(0, 0, 160, 120));
    return expected;
}

TEST_F(TimeboxTest, GlobeFacesNoonAndIsRepaintedOnlyWhenTheGmtHourChanges) {
    // 19:30 local plus 360 minutes is 01:30 GMT on the 13th.
    clock.SetLocalBias(360);
    clock.Set(MakeDate(2026, 12, 12) + MakeTime(19, 30, 0));  // 01:30 GMT the next day
    auto window = Open();
    EXPECT_EQ(window->LastShown().globeFrame, 211);
    const toolkit::KeptSurface* surface = ui(window).Surface()->Surface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Layer(), GlobeAlone(211));

    // Counts the surface's Changed signals; one more GMT hour moves the frame from 211 to 210, and
    // only that tick repaints.
    int repaints = 0;
    QObject::connect(surface, &toolkit::KeptSurface::Changed, [&repaints] { ++repaints; });
    clock.AdvanceSeconds(29 * 60 + 59);  // 19:59:59
    window->Tick();
    EXPECT_EQ(repaints, 0);
    clock.AdvanceSeconds(1);  // 20:00:00, 02:00 GMT
    window->Tick();
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(window->LastShown().globeFrame, 210);
    EXPECT_EQ(surface->Layer(), GlobeAlone(210));
    window->Tick();
    EXPECT_EQ(repaints, 1);
}

TEST_F(TimeboxTest, HostBiasComesFromTheSameReadingAsTheHostTime) {
    // 01:59:30 at bias 300 is 06:59 GMT, and 03:00 at bias 240 is 07:00 GMT; pairing a time from
    // one reading with a bias from another would give 08:00 or 05:59 instead.
    clock.SetLocalBias(300);
    clock.Set(MakeDate(2026, 3, 8) + MakeTime(1, 59, 30));
    auto window = Open();
    ui(window).mFormat()[2]->trigger();
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  06:59");
    clock.SetLocalBias(240);  // the host went over to daylight time
    clock.Set(MakeDate(2026, 3, 8) + MakeTime(3, 0, 0));
    window->Tick();
    EXPECT_EQ(window->LastShown().reading.localBias, 240);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  07:00");
}

// The host's clock read through the C library in a real zone.
class HostZoneTimebox : public TimeboxTest {
protected:
    // Sets the C library's zone for the rest of the test; without Use the zone is left as it was.
    void Use(const char* zone) { tz_.emplace(zone); }
    std::optional<testsupport::ScopedTz> tz_;
};

TEST_F(HostZoneTimebox, HostDaylightChangeShowsAtOnce) {
    Use("America/New_York");
    // 06:59 GMT is 01:59 EST; 59 seconds on, the minute shown is the same, and one more second is
    // 07:00 GMT, 03:00 EDT, so the bias drops from 300 to 240 while Abidjan follows GMT from 06:59
    // to 07:00.
    clock.SetInstant(testsupport::GmtSeconds(2026, 3, 8, 6, 59, 0));  // 01:59 EST
    auto window = Open();
    ui(window).mFormat()[2]->trigger();
    EXPECT_EQ(window->LastShown().reading.localBias, 300);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  06:59");  // Abidjan keeps GMT
    clock.AdvanceSeconds(59);                                    // 01:59:59 EST
    window->Tick();
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  06:59");
    clock.AdvanceSeconds(1);                                     // 03:00:00 EDT
    window->Tick();
    EXPECT_EQ(window->LastShown().reading.localBias, 240);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  07:00");
}

TEST_F(HostZoneTimebox, BothHalvesOfTheHostsRepeatedHour) {
    // 01:30 twice in Chicago on 1 November 2026; London, chosen, reads GMT.
    Use("America/Chicago");
    Store("Default", QStringLiteral("2"));
    Store("TimeFormat", QStringLiteral("2"));
    // 06:30 GMT and 07:30 GMT both read 01:30 on Chicago's clock; London shows the GMT times,
    // which differ, and the second reading's bias is 360.
    clock.SetInstant(testsupport::GmtSeconds(2026, 11, 1, 6, 30, 0));  // 01:30 CDT
    auto window = Open();
    ASSERT_EQ(ui(window).cboText()->Caption(), "London UK");
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  06:30");
    clock.SetInstant(testsupport::GmtSeconds(2026, 11, 1, 7, 30, 0));  // 01:30 CST
    window->Tick();
    EXPECT_EQ(window->LastShown().reading.localBias, 360);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  07:30");
}

TEST_F(HostZoneTimebox, APlaceChangingToDaylightTimeShowsAtTheTickOfItsChange) {
    // New York, chosen, changes at 07:00 GMT on 8 March 2026; the host is at Greenwich.
    Use("UTC");
    Store("Default", QStringLiteral("3"));
    // One second before 07:00 GMT, New York is 300 minutes behind; at the tick it is 240 behind,
    // so 07:00 GMT reads 03:00 am.
    clock.SetInstant(testsupport::GmtSeconds(2026, 3, 8, 6, 59, 59));
    auto window = Open();
    window->show();
    ASSERT_EQ(ui(window).cboText()->Caption(), "New York USA");
    EXPECT_EQ(window->LastShown().place.offset.zoneBias, -300);
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), "Standard Time");
    clock.AdvanceSeconds(1);
    window->Tick();
    EXPECT_EQ(window->LastShown().place.offset.zoneBias, -240);
    EXPECT_EQ(ui(window).DSTlabel()->Caption(), "Daylight Savings Time");
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Sunday:  03:00 am");
}

TEST_F(TimeboxTest, WithoutAHostBiasLocalTimeIsTakenAsGmt) {
    // A window on the stack using fakes.settings instead of this fixture's store; no local bias
    // was set on the clock, so 18:15 is taken as GMT and Abidjan shows 06:15 pm.
    Timebox window(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "timebox", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox"), .clock = clock, .settings = fakes.settings, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
    EXPECT_EQ(window.LastShown().reading.localBias, 0);
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Saturday:  06:15 pm");
    window.close();  // no store: nothing to save, no crash
}

TEST_F(TimeboxTest, MissingPlaceFileGivesAnEmptyListAndGmt) {
    // The folder has no place file: the list is empty, its index is -1, the caption keeps its
    // design text, and the time falls back to GMT.
    Timebox window(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "no-such-folder", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "no-such-folder"), .clock = clock, .settings = store, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
    EXPECT_EQ(ui(window).Combo1()->ListCount(), 0);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), -1);
    EXPECT_EQ(ui(window).cboText()->Caption(), "Label1");
    EXPECT_EQ(ui(window).TimeLabel()->Caption(), "Saturday:  06:15 pm");
    window.close();
    // The -1 index is stored as it is on close.
    EXPECT_EQ(Stored("Default"), "-1");
}

TEST_F(TimeboxTest, GarbledSettingsFileGivesTheFirstRunState) {
    const QString file = toolkit::IniSettingsStore::FileOf(QStringLiteral("VizuvOrev"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    {
        QFile garbled(file);
        ASSERT_TRUE(garbled.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Unreadable bytes written into the real store's file; the window must start as on a first
        // run.
        static constexpr char kGarbage[] = "\x00\xff[VizuvOrev\nLeft\n=\"=\n[[]]\nTop=\"1\n\xc3";
        garbled.write(QByteArray(kGarbage, sizeof kGarbage - 1));
    }
    toolkit::IniSettingsStore real;
    Timebox window(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "timebox", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox"), .clock = clock, .settings = real, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), 0);
    EXPECT_EQ(ui(window).CheckedFormat(), 1);
    window.close();
    // A new store reads the file again, showing that close wrote a readable Default of 0 over the
    // bytes.
    toolkit::IniSettingsStore reread;
    EXPECT_EQ(reread.GetSetting(QStringLiteral("VizuvOrev"), QStringLiteral("VizuvOrev"), QStringLiteral("Default")),
              "0");
    QFile::remove(file);
}

TEST_F(TimeboxTest, UnwritableConfigFolderDoesNotStopClosing) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A regular file where the config folder should be: not even root can
    // make the settings folder under it.
    const QString blocked = scratch.path() + QStringLiteral("/blocked");
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME now names a regular file, so the store cannot create its folder beneath it.
    qputenv("XDG_CONFIG_HOME", blocked.toLocal8Bit());
    {
        toolkit::IniSettingsStore real;
        Timebox window(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "timebox", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox"), .clock = clock, .settings = real, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
        window.show();
        ui(window).Combo1()->SetListIndex(3);
        // Close still succeeds and hides the window when the settings cannot be written.
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.isVisible());
    }
    // Restored after the block, once the window and its store are gone.
    qputenv("XDG_CONFIG_HOME", previous);
}

TEST_F(TimeboxTest, TimerTicksOnItsOwnEachSecondOrAtTheMinutesTurn) {
    // The timer is left running here, unlike the other tests that drive Tick by hand.
    auto window = Open();
    // The clock with seconds: the timer ticks each second.
    ui(window).mFormat()[0]->trigger();
    const QString before = ui(window).TimeLabel()->Caption();
    clock.AdvanceSeconds(1);
    // With seconds shown, one second on the fake clock must reach the label within 2.5 seconds of
    // real time.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return ui(window).TimeLabel()->Caption() != before; }, 2500));
    // Without seconds nothing can change before the minute turns: the timer
    // sleeps until then (on the system's clock, which it aligns to).
    ui(window).mFormat()[2]->trigger();
    const int untilMinute = toolkit::Timer::DelayToNextMinute(QDateTime::currentMSecsSinceEpoch(), 20);
    // Within half a second of the delay to the next minute on the system's clock.
    EXPECT_NEAR(ui(window).Timer1()->Remaining(), untilMinute, 500);
    // An alarm set counts down each second.
    ui(window).mWakeup()->trigger();
    ui(window).AlarmTime()->setPlainText(QStringLiteral("19:00"));
    ui(window).Command3()->click();
    // A set alarm brings the timer back to ticking within a second.
    EXPECT_LE(ui(window).Timer1()->Remaining(), 1000);
}

// The host's clock, counting its readings.
class CountingClock final : public toolkit::Clock {
public:
    // Holds the wrapped clock by reference, so that clock must outlive this one.
    explicit CountingClock(const toolkit::Clock& clock) : clock_(clock) {}
    // Only readings of the present count; At answers for a given instant and is not counted. reads
    // is mutable because Read is const.
    timecalc::HostReading Read() const override {
        ++reads;
        return clock_.Read();
    }
    timecalc::HostReading At(std::int64_t gmtSeconds) const override { return clock_.At(gmtSeconds); }
    mutable int reads = 0;

private:
    const toolkit::Clock& clock_;
};

// Each user event must read the clock exactly once; the timer is disabled so no tick adds readings
// between events.
TEST_F(TimeboxTest, EachEventReadsTheClockOnce) {
    CountingClock counting(clock);
    Timebox window(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "timebox", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox"), .clock = counting, .settings = store, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
    ui(window).Timer1()->SetEnabled(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(counting.reads, 1) << "start-up";
    // Resets the count, runs the event and names it if the count is not one.
    const auto once = [&](const char* what, const std::function<void()>& event) {
        counting.reads = 0;
        event();
        EXPECT_EQ(counting.reads, 1) << what;
    };
    // Keys go to the window, where the map holds the focus.
    once("a place picked by its initial", [&] { QTest::keyClick(window.windowHandle(), Qt::Key_T); });
    // T picks Tokyo, the only place in the fixture whose name starts with T.
    EXPECT_EQ(ui(window).cboText()->Caption(), QStringLiteral("Tokyo Japan"));
    once("a place picked by the up arrow", [&] { QTest::keyClick(window.windowHandle(), Qt::Key_Up); });
    once("another moment", [&] { QTest::keyClick(window.windowHandle(), Qt::Key_Right); });
    once("a place picked in the list", [&] { ui(window).Combo1()->SetListIndex(2); });
    once("the markers switch", [&] { ui(window).mMarkers()->trigger(); });
    once("Day and Night", [&] { ui(window).mDayNight()->trigger(); });
    once("a format", [&] { ui(window).mFormat()[2]->trigger(); });
    once("the tick", [&] { window.Tick(); });
    once("the wakeup panel", [&] { ui(window).mWakeup()->trigger(); });
    once("Set", [&] { ui(window).Command3()->click(); });
}

}  // namespace
