// The kept drawing layer: drawing follows a current position, stays until
// cleared, and clearing leaves the background picture alone.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"

namespace {

// Number of pixels that are not fully transparent inside a rectangle.
int InkIn(const QImage& layer, QRect area) {
    // The area is clipped to the image first, so rectangles that run past an edge never read
    // outside it. QRect's bottom and right are inclusive, hence the <= in the loops.
    int ink = 0;
    area = area.intersected(layer.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(layer.pixel(x, y)) != 0) ++ink;
    return ink;
}

class KeptSurfaceTest : public ::testing::Test {
protected:
    // The 600x329 surface draws with a bold 9.75-point font in white ink, so text leaves opaque
    // pixels on the transparent layer. changes counts Changed signals.
    KeptSurfaceTest() : surface(QSize(600, 329)) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        surface.SetFont(font);
        surface.SetForeColor(Qt::white);
        QObject::connect(&surface, &toolkit::KeptSurface::Changed, [this] { ++changes; });
    }
    toolkit::KeptSurface surface;
    int changes = 0;
};

TEST_F(KeptSurfaceTest, StartsEmptyAtThePicturesSize) {
    EXPECT_EQ(surface.ScaleWidth(), 600);
    EXPECT_EQ(surface.ScaleHeight(), 329);
    EXPECT_EQ(InkIn(surface.Layer(), surface.Layer().rect()), 0);
}

TEST_F(KeptSurfaceTest, LeftAlignedTextLeavesThePositionAtItsEnd) {
    surface.SetCurrentPosition(QPointF(100, 50));
    // The width is measured before Print so the new position can be compared with it. ASSERT stops
    // the test if the measure is too small to show anything.
    const qreal width = surface.TextWidth(QStringLiteral("° London UK"));
    ASSERT_GT(width, 20);
    surface.Print(QStringLiteral("° London UK"));
    EXPECT_DOUBLE_EQ(surface.CurrentPosition().x(), 100 + width);
    EXPECT_DOUBLE_EQ(surface.CurrentPosition().y(), 50);
    // Ink right of x and below y (y is the text's top), none left of x or above y.
    EXPECT_GT(InkIn(surface.Layer(), QRect(100, 50, static_cast<int>(width) + 1, 20)), 0);
    // QRect(0,0,99,329) covers columns 0 to 98 and QRect(0,0,600,49) covers rows 0 to 48.
    EXPECT_EQ(InkIn(surface.Layer(), QRect(0, 0, 99, 329)), 0);
    EXPECT_EQ(InkIn(surface.Layer(), QRect(0, 0, 600, 49)), 0);
    // One Print raises exactly one Changed.
    EXPECT_EQ(changes, 1);
}

TEST_F(KeptSurfaceTest, RightAlignedTextEndsAtThePosition) {
    surface.SetTextAlign(toolkit::KeptSurface::TextAlign::Right);
    surface.SetCurrentPosition(QPointF(455, 90));
    const qreal width = surface.TextWidth(QStringLiteral("Tokyo Japan °"));
    surface.Print(QStringLiteral("Tokyo Japan °"));
    EXPECT_DOUBLE_EQ(surface.CurrentPosition().x(), 455);
    EXPECT_GT(InkIn(surface.Layer(), QRect(455 - static_cast<int>(width), 90, static_cast<int>(width), 20)), 0);
    // Nothing may be drawn from x 457, 2 px right of the position, to the edge.
    EXPECT_EQ(InkIn(surface.Layer(), QRect(457, 0, 143, 329)), 0);
}

TEST_F(KeptSurfaceTest, LineLeavesThePositionAtItsEnd) {
    surface.SetDrawWidth(3);
    surface.Line(QPointF(10, 0), QPointF(10, 20));
    EXPECT_EQ(surface.CurrentPosition(), QPointF(10, 20));
    // A 3 px line at x 10 covers columns 9 to 11, at most 3x20 = 60 pixels in that box. More than
    // 40 are required, and none from column 13 on.
    EXPECT_GT(InkIn(surface.Layer(), QRect(9, 0, 3, 20)), 40);
    EXPECT_EQ(InkIn(surface.Layer(), QRect(13, 0, 10, 20)), 0);
}

TEST_F(KeptSurfaceTest, PicturesAtTheirOwnSizeOrStretched) {
    QPixmap red(16, 8);
    red.fill(Qt::red);
    surface.PaintPicture(red, QPointF(0, 0));
    EXPECT_EQ(InkIn(surface.Layer(), QRect(0, 0, 600, 329)), 16 * 8);
    surface.Clear();
    // Stretched to 54x42 from 1,1, the picture covers columns 1 to 54 and rows 1 to 42. That is
    // why pixels 1,1 and 54,42 are red and the count is 54*42.
    surface.PaintPicture(red, QPointF(1, 1), QSizeF(54, 42));
    EXPECT_EQ(InkIn(surface.Layer(), QRect(0, 0, 600, 329)), 54 * 42);
    EXPECT_EQ(surface.Layer().pixel(1, 1), QColor(Qt::red).rgba());
    EXPECT_EQ(surface.Layer().pixel(54, 42), QColor(Qt::red).rgba());
    // A missing picture paints nothing.
    surface.Clear();
    surface.PaintPicture(QPixmap(), QPointF(0, 0), QSizeF(10, 10));
    EXPECT_EQ(InkIn(surface.Layer(), surface.Layer().rect()), 0);
}

// Only the part drawn on is held: a small picture in a corner holds a small
// image; drawing far from it grows that part without losing the picture,
// and Clear lets it go.
TEST_F(KeptSurfaceTest, HoldsOnlyThePartDrawnOnAndKeepsItWhileGrowing) {
    EXPECT_TRUE(surface.DrawnArea().isEmpty());
    QPixmap red(16, 8);
    red.fill(Qt::red);
    surface.PaintPicture(red, QPointF(1, 1), QSizeF(54, 42));
    EXPECT_TRUE(surface.DrawnArea().contains(QRect(1, 1, 54, 42)));
    // The held part may be at most 128*128 = 16384 pixels, against 600*329 = 197400 for the whole
    // layer.
    EXPECT_LE(surface.DrawnArea().width() * surface.DrawnArea().height(), 128 * 128);

    // Printing at 500,300, far from the picture, must grow the held part.
    surface.SetCurrentPosition(QPointF(500, 300));
    surface.Print(QStringLiteral("Tokyo"));
    EXPECT_EQ(surface.Layer().pixel(1, 1), QColor(Qt::red).rgba());
    EXPECT_EQ(surface.Layer().pixel(54, 42), QColor(Qt::red).rgba());
    // The 100x100 corner holds exactly the picture's 54*42 pixels, so growing neither moved nor
    // doubled it.
    EXPECT_EQ(InkIn(surface.Layer(), QRect(0, 0, 100, 100)), 54 * 42);
    EXPECT_GT(InkIn(surface.Layer(), QRect(500, 300, 100, 29)), 0);

    surface.Clear();
    EXPECT_TRUE(surface.DrawnArea().isEmpty());
    EXPECT_EQ(InkIn(surface.Layer(), surface.Layer().rect()), 0);
}

TEST_F(KeptSurfaceTest, ClearRemovesOnlyTheDrawingNotThePicture) {
    toolkit::PictureBox box;
    QPixmap map(600, 329);
    map.fill(QColor(0, 0, 128));
    box.SetPicture(map);
    box.SetBorder(true);
    // With the border, a 600x329 picture gives 604x333, 2 px on each side.
    box.SizeToPicture();
    EXPECT_EQ(box.size(), QSize(604, 333));
    // KeepDrawing hands back the box's own surface by reference, sized to the inner 600-wide area.
    toolkit::KeptSurface& layer = box.KeepDrawing();
    EXPECT_EQ(layer.ScaleWidth(), 600);
    layer.SetForeColor(Qt::white);
    layer.SetCurrentPosition(QPointF(0, 0));
    layer.Print(QStringLiteral("°"));
    // The grabs before and after Clear must differ, which shows the glyph was drawn over the map.
    // Pixel 300,160 stays navy after Clear.
    const QImage drawn = box.grab().toImage();
    layer.Clear();
    const QImage cleared = box.grab().toImage();
    EXPECT_NE(drawn, cleared);
    EXPECT_EQ(cleared.pixelColor(300, 160), QColor(0, 0, 128));  // the map is still there
}

TEST(KeptSurface, DegenerateSizeStillGivesAUsableLayer) {
    // A zero width and a negative height are given. Printing and a line far outside the layer must
    // not fail, and the layer is at least 1 wide.
    toolkit::KeptSurface surface(QSize(0, -5));
    surface.Print(QStringLiteral("x"));
    surface.Line(QPointF(-10, -10), QPointF(1e6, 1e6));
    EXPECT_GE(surface.ScaleWidth(), 1);
}

}  // namespace
