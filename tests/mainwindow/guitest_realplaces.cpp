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
        EXPECT_TRUE(caption.Caption().endsWith(ui(window).Combo1()->List(row) + QStringLiteral(" time")));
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

}  // namespace
