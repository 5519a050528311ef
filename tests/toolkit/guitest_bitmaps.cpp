// The picture loader: which picture each device pixel ratio gets, at which
// size, and that a missing picture gives nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "toolkit/bitmaps.h"

namespace {

TEST(Bitmaps, EachRatioGetsThePictureMadeForIt) {
    struct Case { qreal ratio; QString path; QSize pixels; qreal pictureRatio; };
    const Case cases[] = {
        {1.0, QStringLiteral(":/map.bmp"), QSize(600, 329), 1.0},
        {0.5, QStringLiteral(":/map.bmp"), QSize(600, 329), 1.0},
        {1.25, QStringLiteral(":/map@2x.bmp"), QSize(1200, 658), 2.0},
        {2.0, QStringLiteral(":/map@2x.bmp"), QSize(1200, 658), 2.0},
        {3.0, QStringLiteral(":/map@2x.bmp"), QSize(1200, 658), 2.0},  // painted by the nearest pixel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolkit::PictureFor(QStringLiteral(":/map.bmp"), c.ratio), c.path) << c.ratio;
        const QPixmap map = toolkit::LoadPicture(QStringLiteral(":/map.bmp"), c.ratio);
        EXPECT_EQ(map.size(), c.pixels) << c.ratio;
        EXPECT_EQ(map.devicePixelRatio(), c.pictureRatio) << c.ratio;
        EXPECT_EQ(map.deviceIndependentSize().toSize(), QSize(600, 329)) << c.ratio;
    }
    EXPECT_EQ(toolkit::LoadBitmap(200, 2.0).size(), QSize(320, 240));
    EXPECT_EQ(toolkit::LoadBitmap(200, 1.0).size(), QSize(160, 120));
    EXPECT_EQ(toolkit::LoadPicture(QStringLiteral(":/icons/hand.png"), 2.0).size(), QSize(64, 64));
}

TEST(Bitmaps, EveryPictureShowsAsQtReadsIt) {
    // The map, stored uncompressed, is read by the program itself; the globes
    // and icons, compressed, by Qt's reader. Either way, pixel for pixel.
    struct Case { const char* resource; qreal ratio; const char* made; };
    const Case cases[] = {
        {":/map.bmp", 1.0, ":/map.bmp"},
        {":/map.bmp", 2.0, ":/map@2x.bmp"},
        {":/globes/189.bmp", 2.0, ":/globes/189@2x.bmp"},
        {":/icons/globe16.png", 1.0, ":/icons/globe16.png"},
    };
    for (const Case& c : cases) {
        const QImage shown = toolkit::LoadPicture(QString::fromLatin1(c.resource), c.ratio).toImage();
        const QImage read = QImageReader(QString::fromLatin1(c.made)).read();
        ASSERT_FALSE(read.isNull()) << c.made;
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), read.convertToFormat(QImage::Format_ARGB32)) << c.made;
    }
}

TEST(Bitmaps, AMissingPictureIsNull) {
    EXPECT_TRUE(toolkit::LoadBitmap(188, 1.0).isNull());
    EXPECT_TRUE(toolkit::LoadBitmap(213, 2.0).isNull());
    EXPECT_TRUE(toolkit::LoadPicture(QStringLiteral(":/none.png"), 2.0).isNull());
}

}  // namespace
