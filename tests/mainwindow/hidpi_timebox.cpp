// The windows on a screen of device pixel ratio 2 (the offscreen screen scaled
// by QT_SCALE_FACTOR=2, set for this executable by CTest): the map shows its
// twice-size picture, markers and names are drawn at the screen's resolution,
// a click at device pixel (2x, 2y) picks what a click at map pixel (x, y)
// picks at 1x, the pointing hand points with its finger tip, and the About
// box turns the twice-size globes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "aboutbox/about.h"
#include "windowlogic/chooser.h"
#include "locations/zonetable.h"
#include "mainwindow/timebox.h"
#include "tests/support/picture_edges.h"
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

using testsupport::EdgesAtOddColumns;

// Rows of tests/data/chooser/maindata.dat and the map positions of their markers.
enum Row : int { kChicago = 0, kDenver = 1, kDublin = 2, kTokyo = 3, kNowhere = 4 };
constexpr QPoint kTokyoAt(450, 100);
const QSize kMapSize(600, 329);  // design pixels

int ColourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Aligned 2 x 2 blocks of device pixels inside an area that are not one
// colour: none on a layer drawn at design pixels and blown up.
int MixedBlocks(const QImage& image, const QRect& area) {
    int mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner || image.pixel(x + 1, y + 1) != corner)
                ++mixed;
        }
    return mixed;
}

class HiDpiWindow : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
        clock_.Set(MakeDate(1999, 7, 1) + MakeTime(12, 0, 0));
    }
    void TearDown() override {
        window_.reset();
    }

    Timebox& Open() {
        window_ = std::make_unique<Timebox>(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "chooser", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "chooser"), .clock = clock_, .settings = fakes.settings, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }

    // The map's inner area as the screen shows it, in device pixels.
    QImage MapOnScreen() {
        QCoreApplication::processEvents();
        toolkit::PictureBox* map = ui(window_).Picture1();
        const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int border = 2 * map->BorderWidth();
        return shown.copy(QRect(QPoint(border, border), kMapSize * 2));
    }

    // A left click through the window at device pixel `device` of the map's inner area.
    void ClickAtDevicePixel(QPoint device) {
        toolkit::PictureBox* map = ui(window_).Picture1();
        const qreal ratio = window_->windowHandle()->devicePixelRatio();
        const QPointF inMap = QPointF(device) / ratio + QPointF(map->BorderWidth(), map->BorderWidth());
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          map->mapTo(window_.get(), inMap).toPoint());
    }

    testsupport::FakeClock clock_;
    std::unique_ptr<Timebox> window_;
};

TEST_F(HiDpiWindow, TheMapShowsItsTwiceSizePicture) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kNowhere);  // a place without a marker: the layer is empty
    const QImage shown = MapOnScreen();
    const QImage twiceSize = QImage(QStringLiteral(":/map@2x.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(twiceSize.size(), QSize(1200, 658));
    EXPECT_EQ(ui(window).Picture1()->size(), kMapSize + QSize(4, 4));  // design pixels and the border
    EXPECT_TRUE(shown == twiceSize);
    EXPECT_LE(ColourCount(shown), 16);
    EXPECT_GT(EdgesAtOddColumns(shown), 1000);  // coasts and zone borders at the fine pixels
}

TEST_F(HiDpiWindow, MarkersAndNamesAreDrawnAtTheScreensResolution) {
    Timebox& window = Open();
    ui(window).Combo1()->SetListIndex(kTokyo);
    const QImage& layer = ui(window).Picture1()->Surface()->Layer();
    EXPECT_EQ(layer.size(), kMapSize * 2);
    EXPECT_EQ(ui(window).Picture1()->Surface()->ScaleWidth(), 600);
    // Tokyo lies in the right third: its name ends at the ring, left of x 455.
    const QRect nameInDevicePixels(2 * 330, 2 * (kTokyoAt.y() - 6), 2 * 120, 2 * 20);
    EXPECT_GT(MixedBlocks(layer, nameInDevicePixels), 20);
    EXPECT_GT(MixedBlocks(MapOnScreen(), nameInDevicePixels), 20);
}

TEST_F(HiDpiWindow, AClickAtTwiceTheMapPixelPicksWhatAClickAtTheMapPixelPicks) {
    Timebox& window = Open();
    const std::vector<windowlogic::Place> places = testsupport::PlacesIn(testsupport::TestDataDir() / "chooser");
    // Map pixel clicked and the row a click there picks at 1x (NearestMarker on
    // the design map); kNowhere where no marker is in range.
    struct Case { QPoint mapPixel; int row; };
    const Case cases[] = {
        {{162, 112}, kChicago},  // 12 right, 8 above
        {{429, 209}, kDenver},   // 29 right, 9 below
        {{430, 200}, kNowhere},  // 30 right of Denver: out of range
        {{283, 52}, kDublin},
        {{455, 111}, kNowhere},  // 11 below Tokyo: out of range
    };
    for (const Case& c : cases) {
        ui(window).Combo1()->SetListIndex(kNowhere);
        ClickAtDevicePixel(c.mapPixel * 2);
        EXPECT_EQ(ui(window).Combo1()->ListIndex(), c.row) << c.mapPixel.x() << "," << c.mapPixel.y();
        const std::optional<int> atOneX = windowlogic::NearestMarker(places, c.mapPixel.x(), c.mapPixel.y());
        EXPECT_EQ(atOneX.value_or(kNowhere), c.row);
    }
}

TEST_F(HiDpiWindow, ThePointingHandPointsWithItsFingerTip) {
    Timebox& window = Open();
    const QCursor hand = ui(window).Picture1()->cursor();
    const QImage picture = hand.pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(64, 64));
    // Qt takes the hot spot in the picture's pixels: the tip, (12, 1) design pixels.
    EXPECT_EQ(hand.hotSpot(), QPoint(24, 2));
    EXPECT_EQ(qAlpha(picture.pixel(hand.hotSpot())), 255);
    EXPECT_EQ(qAlpha(picture.pixel(hand.hotSpot() - QPoint(0, 2))), 0);
}

TEST(HiDpiAbout, TheGlobeIsTheTwiceSizeBitmap) {
    aboutbox::About about;
    about.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    about.show();
    about.Timer1_Timer();
    // The globe's top-left corner is at (-10, 3) design pixels: device pixel
    // (x, y) of the box is pixel (x + 20, y - 6) of the twice-size bitmap.
    const QImage shown = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage globe = QImage(QStringLiteral(":/globes/211@2x.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(globe.size(), QSize(320, 240));
    int differing = 0;
    for (int y = 6; y < 246; ++y)
        for (int x = 0; x < 280; ++x)
            if (shown.pixel(x, y) != globe.pixel(x + 20, y - 6)) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(EdgesAtOddColumns(globe), 100);
}

}  // namespace
