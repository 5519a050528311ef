// The window on the places it ships with (assets/maindata.dat) and the real
// font, Liberation Sans: every place's name shows whole in the wakeup panel's
// caption, and the list shows whole rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QImage>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <memory>

#include <QTest>

#include "mainwindow/timebox.h"
#include "tests/support/window_fixture.h"
#include "tests/support/test_paths.h"
#include "toolkit/controls.h"
#include "toolkit/timer.h"

using testsupport::ui;

namespace {

std::unique_ptr<Timebox> OpenOnTheShippedPlaces() {
    // Every test's window takes the same fakes; each window is closed before
    // the program ends.
    static testsupport::WindowServices fakes;
    auto window = fakes.Open(testsupport::SourceDir() / "assets");
    ui(window).Timer1()->SetEnabled(false);
    window->show();
    return window;
}

// Whether a label's text shows whole at the label's size: drawn by a label of
// the same font, width and wrapping but 200 pixels taller, it leaves no ink
// below the label's height, and no word is wider than the label.
bool ShowsWhole(const QLabel& shown) {
    const QFontMetrics metrics(shown.font());
    for (const QString& word : shown.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > shown.contentsRect().width()) return false;
    QLabel probe;
    probe.setFont(shown.font());
    probe.setAlignment(shown.alignment());
    probe.setWordWrap(shown.wordWrap());
    probe.setText(shown.text());
    probe.resize(shown.width(), shown.height() + 200);
    QPalette palette = probe.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    probe.setPalette(palette);
    probe.setAutoFillBackground(true);
    const QImage drawn = probe.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = shown.height(); y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) < 128) return false;
    return true;
}

TEST(ShippedPlaces, EveryNameShowsWholeInTheWakeupCaption) {
    auto window = OpenOnTheShippedPlaces();
    ASSERT_GT(ui(window).Combo1()->ListCount(), 100);
    for (int row = 0; row < ui(window).Combo1()->ListCount(); ++row) {
        ui(window).Combo1()->SetListIndex(row);
        ui(window).mWakeup()->trigger();  // the panel, with the place's caption
        const toolkit::Label& caption = *ui(window).Label1();
        ASSERT_EQ(QFontInfo(caption.font()).family(), QStringLiteral("Liberation Sans"));
        // The name kept on one line: no-break spaces in it, and a word joiner
        // after each hyphen ("Port-au-Prince").
        QString unbroken = ui(window).Combo1()->List(row);
        unbroken.replace(QLatin1Char(' '), QChar(0xA0)).replace(QLatin1Char('-'), QStringLiteral("-\u2060"));
        EXPECT_TRUE(caption.Caption().endsWith(unbroken + QStringLiteral(" time"))) << caption.Caption().toStdString();
        EXPECT_TRUE(ShowsWhole(caption)) << caption.Caption().toStdString() << " at "
                                             << caption.font().pointSizeF() << " points";
        ui(window).mWakeup()->trigger();
    }
}

TEST(ShippedPlaces, TheListShowsWholeRows) {
    auto window = OpenOnTheShippedPlaces();
    QTest::mouseClick(ui(window).Image1(), Qt::LeftButton);
    ASSERT_TRUE(ui(window).Combo1()->isVisible());
    const int row = ui(window).Combo1()->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    const int shown = ui(window).Combo1()->viewport()->height();
    EXPECT_EQ(shown % row, 0) << shown << " pixels for rows of " << row;
    EXPECT_GE(shown / row, 8);
    EXPECT_FALSE(ui(window).Combo1()->horizontalScrollBar()->isVisible());
    // The last row that shows ends at the list's bottom edge.
    ui(window).Combo1()->scrollToBottom();
    const QRect last = ui(window).Combo1()->visualItemRect(ui(window).Combo1()->item(ui(window).Combo1()->ListCount() - 1));
    EXPECT_EQ(last.bottom(), shown - 1);
}

// Eight European places pinned, their markers a few pixels apart: every
// label and the selected place's name on the map, none over another, all on
// the map; the window one row taller, its top edge where it was, with the
// row's eight entries named for a screen reader. Run at 1x and at 2x.
TEST(PinnedPlaces, EightCrowdedInEuropeNeitherOverlapNorLeaveTheMap) {
    std::unique_ptr<Timebox> window = OpenOnTheShippedPlaces();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QPoint top = window->pos();
    const int height = window->height();
    toolkit::ListBox* places = ui(window).Combo1();
    for (const char* name : {"Amsterdam", "Berlin", "Brussels", "Copenhagen", "Frankfurt", "Paris", "Prague", "Oslo"}) {
        for (int row = 0; row < places->ListCount(); ++row)
            if (places->List(row).startsWith(QString::fromLatin1(name))) places->SetListIndex(row);
        QTest::keyClick(window->windowHandle(), Qt::Key_D, Qt::ControlModifier);  // Pin This Place
    }
    // London selected, its name among them.
    for (int row = 0; row < places->ListCount(); ++row)
        if (places->List(row).startsWith(QStringLiteral("London"))) places->SetListIndex(row);
    const toolkit::PictureBox* row = ui(window).Find<toolkit::PictureBox>("PinnedRow");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(window->height(), height + row->height());
    EXPECT_EQ(window->pos(), top);
    int entries = 0;
    for (const QWidget* entry : row->findChildren<QWidget*>())
        if (entry->isVisible() && entry->accessibleName().startsWith(QStringLiteral("Pinned place, "))) ++entries;
    EXPECT_EQ(entries, 8);

    // The map's labels: the name of London first, then the eight.
    QList<QRectF> areas;
    for (const QVariant& area : ui(window).Picture1()->property("labelAreas").toList()) areas.push_back(area.toRectF());
    ASSERT_EQ(areas.size(), 9);
    const QRectF inside(0, 0, ui(window).Picture1()->ScaleWidth(), ui(window).Picture1()->ScaleHeight());
    for (qsizetype a = 0; a < areas.size(); ++a) {
        EXPECT_TRUE(inside.contains(areas[a])) << a;
        for (qsizetype b = a + 1; b < areas.size(); ++b) EXPECT_FALSE(areas[a].intersects(areas[b])) << a << " " << b;
    }
    // Unpinned, one by one, the row goes and the window is as it was.
    for (const char* name : {"Amsterdam", "Berlin", "Brussels", "Copenhagen", "Frankfurt", "Paris", "Prague", "Oslo"}) {
        for (int at = 0; at < places->ListCount(); ++at)
            if (places->List(at).startsWith(QString::fromLatin1(name))) places->SetListIndex(at);
        ui(window).Find<QAction>("mPin")->trigger();
    }
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(window->height(), height);
}

}  // namespace
