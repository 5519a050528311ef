// The small controls: clicks and presses, list selection raising one Click,
// menu check marks left to the handlers, and picture-box input in inner
// coordinates with host key codes.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/controls.h"

namespace {

// Builds a press at a point in the widget's own coordinates, with the global point mapped from it.
// sendEvent delivers it at once, so the handlers have run before the next assertion. The pressed
// button is also the only button held.
void Press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}
// The held buttons are Qt::NoButton because none is down after letting go, while the released
// button is still the event's button.
void Release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Only the first press and release counts as a click: the left button goes down and up inside the
// label. The second release is at x 150, past the 100-wide label, and the third pair uses the
// right button. MouseDown and MouseUp still fire for all three pairs, so downs and ups reach 3
// while clicks stays at 1.
TEST(Label, ClickNeedsPressAndReleaseInsideWithTheLeftButton) {
    toolkit::Label label;
    label.resize(100, 20);
    int clicks = 0, downs = 0, ups = 0;
    QObject::connect(&label, &toolkit::Label::Click, [&] { ++clicks; });
    QObject::connect(&label, &toolkit::Label::MouseDown, [&] { ++downs; });
    QObject::connect(&label, &toolkit::Label::MouseUp, [&] { ++ups; });
    Press(&label, {5, 5});
    Release(&label, {6, 6});
    EXPECT_EQ(clicks, 1);
    Press(&label, {5, 5});
    Release(&label, {150, 6});  // let go outside
    EXPECT_EQ(clicks, 1);
    Press(&label, {5, 5}, Qt::RightButton);
    Release(&label, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 3);
}

TEST(Label, AutoSizeFitsTheCaptionAndKeepsTheCorner) {
    toolkit::Label label;
    // The geometry is set first so the test can check that the corner 392,6 stays put while the
    // width becomes the size hint of the new caption.
    label.setGeometry(392, 6, 201, 17);
    label.SetAutoSize(true);
    label.SetCaption(QStringLiteral("Wednesday:  12:00 pm"));
    EXPECT_EQ(label.pos(), QPoint(392, 6));
    EXPECT_EQ(label.width(), label.sizeHint().width());
    label.SetBorder(true);
    EXPECT_TRUE(label.HasBorder());
}

// The fitting rule over rooms from roomy to far too narrow: the largest
// quarter point that fits, else the smallest there cut with an ellipsis, the
// part kept after the text always whole.
TEST(FitText, TheLargestQuarterPointThatFitsThenAnEllipsisTheKeptPartWhole) {
    const QFont font = toolkit::SansFont(9.75, true);
    const QString text = QStringLiteral("Llanfairpwllgwyngyll (Wales, United Kingdom of Great Britain)");
    const QString kept = QStringLiteral("   09:05 am");
    // QFontMetricsF at a fractional point size measures each quarter-point step without the
    // integer rounding of QFontMetrics.
    const auto widthAt = [&font](qreal points, const QString& shown) {
        QFont at = font;
        at.setPointSizeF(points);
        return QFontMetricsF(at).horizontalAdvance(shown);
    };
    // full is the whole line's integer width at 9.75 points. The rooms start 5 px above it and
    // step down by 7 while they stay above a third of it. For example, if full were 420, the rooms
    // would run 425, 418, … down to 145. This covers rooms where 9.75 fits, rooms where a smaller
    // size fits, and rooms where only a cut fits.
    const int full = QFontMetrics(font).horizontalAdvance(text + kept);
    int cut = 0, smaller = 0;
    for (int room = full + 5; room > full / 3; room -= 7) {
        SCOPED_TRACE(testing::Message() << "room " << room);
        // The arguments are the largest size 9.75, the smallest size 7 and the suffix that must
        // stay whole.
        const toolkit::FittedText fitted = toolkit::FitText(font, text, room, 9.75, 7, kept);
        const qreal size = fitted.font.pointSizeF();
        EXPECT_GE(size, 7);
        EXPECT_LE(size, 9.75);
        EXPECT_TRUE(fitted.shown.endsWith(kept));
        const QFontMetrics metrics(fitted.font);
        // The width of place and the width of the kept suffix are measured apart and summed, and
        // together they must fit the room.
        const QString place = fitted.shown.chopped(kept.size());
        EXPECT_LE(metrics.horizontalAdvance(place) + metrics.horizontalAdvance(kept), room)
            << fitted.shown.toStdString();
        // This proves the size is the largest that fits: one quarter point more must overflow the
        // room.
        if (size < 9.75) EXPECT_GT(widthAt(size + 0.25, text + kept), room);  // no larger size fits
        // A cut happens only at the smallest size. The cut part is a prefix of the text followed
        // by the ellipsis U+2026.
        if (fitted.cut) {
            ++cut;
            EXPECT_EQ(size, 7);
            EXPECT_TRUE(place.endsWith(QChar(0x2026))) << fitted.shown.toStdString();
            EXPECT_TRUE(text.startsWith(place.chopped(1)));
        } else {
            smaller += size < 9.75 ? 1 : 0;
            EXPECT_EQ(fitted.shown, text + kept);
            EXPECT_LE(widthAt(size, text + kept), room);
        }
    }
    // Both outcomes must occur somewhere in the sweep, so the range of rooms really reaches the
    // smaller-size regime and the cut regime.
    EXPECT_GT(cut, 0);
    EXPECT_GT(smaller, 0);
    // Without a part kept, the whole text is the one cut.
    const toolkit::FittedText alone = toolkit::FitText(font, text, full / 3, 9.75, 7);
    EXPECT_TRUE(alone.cut);
    EXPECT_TRUE(alone.shown.endsWith(QChar(0x2026)));
}

TEST(Label, AFittedCaptionIsSetSmallerThenCutItsWholeTextKept) {
    toolkit::Label label;
    label.setFont(toolkit::SansFont(9.75, true));
    label.resize(265, 25);
    // Fitting is switched on before the caption is set, so SetCaption itself picks the size.
    label.SetFittedCaption(9.75, 7);
    const QString caption = QStringLiteral("Town 49 (Wisconsin, United States of America)");
    label.SetCaption(caption);
    // The label's room is its contents rectangle, the area inside any frame, so its font must
    // match what FitText picks for that width.
    const toolkit::FittedText fitted = toolkit::FitText(label.font(), caption, label.contentsRect().width(), 9.75, 7);
    EXPECT_EQ(label.font().pointSizeF(), fitted.font.pointSizeF());
    EXPECT_LT(label.font().pointSizeF(), 9.75);
    EXPECT_EQ(label.text(), caption);
    EXPECT_EQ(label.Caption(), caption);
    // Doubling the caption forces a cut at 7 points. The shown text then ends in an ellipsis,
    // while Caption() and the accessible name keep the full text.
    label.SetCaption(caption + caption);
    EXPECT_EQ(label.font().pointSizeF(), 7);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    EXPECT_EQ(label.Caption(), caption + caption);
    EXPECT_EQ(label.accessibleName(), caption + caption);
}

TEST(ListBox, EveryChangeOfSelectionRaisesOneClick) {
    toolkit::ListBox list;
    for (const char* text : {"Abidjan Ivory Coast", "Chicago USA", "London UK"})
        list.AddItem(QString::fromLatin1(text));
    int clicks = 0;
    QObject::connect(&list, &toolkit::ListBox::Click, [&] { ++clicks; });
    // With no selection yet, ListIndex reports -1.
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(list.SetListIndex(1));
    EXPECT_EQ(clicks, 1);
    // Setting the index that is already selected still returns true, but raises no Click.
    EXPECT_TRUE(list.SetListIndex(1));  // no change, no Click
    EXPECT_EQ(clicks, 1);
    // Index 3 equals the count and -2 is negative, so both are refused with false; the selection
    // and the click count stay as they were.
    EXPECT_FALSE(list.SetListIndex(3));
    EXPECT_FALSE(list.SetListIndex(-2));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.List(2), "London UK");
    // An index past the end reads as an empty string.
    EXPECT_EQ(list.List(7), "");
    EXPECT_EQ(list.ListCount(), 3);
}

TEST(ListBox, ClickOnAnItemRaisesOneClickEvenWhenAlreadySelected) {
    toolkit::ListBox list;
    list.resize(200, 120);
    for (const char* text : {"Abidjan Ivory Coast", "Chicago USA", "London UK"})
        list.AddItem(QString::fromLatin1(text));
    list.show();
    int clicks = 0;
    QObject::connect(&list, &toolkit::ListBox::Click, [&] { ++clicks; });
    // visualItemRect gives the item's place in viewport coordinates, so the presses go to the
    // viewport, which is where the item view takes its mouse input.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    Press(list.viewport(), second);
    Release(list.viewport(), second);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // Clicking the selected item again still raises Click, unlike SetListIndex with the same
    // index.
    Press(list.viewport(), second);
    Release(list.viewport(), second);
    EXPECT_EQ(clicks, 2);
}

TEST(ConnectMenuClick, LeavesCheckMarksToTheHandler) {
    QMenu menu;
    QAction* item = menu.addAction(QStringLiteral("Wakeup Call"));
    item->setCheckable(true);
    int clicks = 0;
    // It starts true, so the first check proves the handler wrote false.
    bool checkedInHandler = true;
    toolkit::ConnectMenuClick(item, [&] {
        ++clicks;
        checkedInHandler = item->isChecked();
    });
    item->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(checkedInHandler);  // as it was before the click
    EXPECT_FALSE(item->isChecked());
    // Started from checked, the click again leaves the mark as it was, so the handler decides the
    // mark in either state.
    item->setChecked(true);
    item->trigger();
    EXPECT_TRUE(checkedInHandler);
    EXPECT_TRUE(item->isChecked());
}

TEST(PictureBox, ReportsMouseInInnerPixelsAndKeysAsHostCodes) {
    toolkit::PictureBox box;
    box.SetBorder(true);
    // The border takes 2 px on each side, so 604x333 leaves an inner area of 600x329, which
    // ScaleWidth and ScaleHeight report.
    box.resize(604, 333);
    int x = -1, y = -1, code = -1;
    QObject::connect(&box, &toolkit::PictureBox::MouseDown,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, int atX, int atY) { x = atX, y = atY; });
    QObject::connect(&box, &toolkit::PictureBox::KeyDown, [&](int key, Qt::KeyboardModifiers) { code = key; });
    // The press at 102,52 is reported as 100,50, shifted by the 2 px border. The right button is
    // still reported through MouseDown.
    Press(&box, {102, 52}, Qt::RightButton);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    // KeyDown reports an int that is not Qt's key value, since Qt::Key_Down is far above 40. It is
    // checked for an arrow key and for a shifted letter.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &down);
    EXPECT_EQ(code, 40);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_L, Qt::ShiftModifier, QStringLiteral("L"));
    QCoreApplication::sendEvent(&box, &letter);
    EXPECT_EQ(code, 76);
    EXPECT_EQ(box.ScaleWidth(), 600);
    EXPECT_EQ(box.ScaleHeight(), 329);
}

TEST(PictureBox, PaintHandlerDrawsFromTheInnerCornerOnEveryPaint) {
    toolkit::PictureBox strip;
    strip.resize(604, 24);
    strip.SetBackColor(QColor(0, 0, 128));
    int paints = 0;
    strip.SetPaintHandler([&](QPainter& painter) {
        ++paints;
        painter.fillRect(QRect(0, 0, 2, 2), Qt::white);
    });
    // grab renders the widget off screen through its paint event, so the handler runs without the
    // box ever being shown.
    const QImage shot = strip.grab().toImage();
    EXPECT_GE(paints, 1);
    // With no border the inner corner is the widget's own 0,0. Pixel 5,5 lies outside the 2x2
    // white square and shows the back colour filled before the handler drew.
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0, 128));
}

TEST(HatchedRectangle, NavyWithABlackCrossHatchAndASilverOutline) {
    toolkit::HatchedRectangle shape;
    shape.resize(547, 45);
    shape.SetColors(QColor(0, 0, 128), Qt::black, QColor(192, 192, 192));
    const QImage shot = shape.grab().toImage();
    // 0,0 and 546,44 are the first and last pixels of the 547x45 shape, and both lie on the
    // outline.
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(192, 192, 192));
    EXPECT_EQ(shot.pixelColor(546, 44), QColor(192, 192, 192));
    int navy = 0, black = 0;
    // Row 20 is scanned inside the outline, x 1 to 545. Navy must take more than 300 of those 545
    // pixels and black more than 50, so the hatch crosses the fill without covering it.
    for (int x = 1; x < 546; ++x) {
        const QColor inside = shot.pixelColor(x, 20);
        navy += inside == QColor(0, 0, 128);
        black += inside == QColor(Qt::black);
    }
    EXPECT_GT(navy, 300);
    EXPECT_GT(black, 50);
}

}  // namespace
