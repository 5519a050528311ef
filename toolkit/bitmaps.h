// Pictures carried inside the program as Qt resources: the numbered globe
// bitmaps, the map and the icons. Each picture is there at its design size
// and at twice that size ("<name>@2x.<ext>"); a loader takes the one that
// fits the screen's device pixel ratio and marks it with that ratio, so it
// paints at the design size in device-independent pixels:
//   ratio 1 (or less): the design-size picture, as it is;
//   ratio above 1: the twice-size picture with ratio 2; on a screen finer
//   than 2 the painters draw it scaled by the nearest pixel (no smoothing).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <initializer_list>

namespace toolkit {

// The resource path of the picture for a device pixel ratio:
// PictureFor(":/map.bmp", 1) == ":/map.bmp", PictureFor(":/map.bmp", 2) ==
// ":/map@2x.bmp" (also for 1.25, 1.5 and 3).
QString PictureFor(const QString& resource, qreal devicePixelRatio);

// Numbered bitmap resource n (":/globes/<n>.bmp") for a device pixel ratio;
// a null pixmap when there is none with that number. Only this one picture is
// read and decoded.
QPixmap LoadBitmap(int number, qreal devicePixelRatio = 1.0);

// A picture by its resource path (":/map.bmp") for a device pixel ratio; null
// when missing. Falls back to the design-size picture when the twice-size one
// is missing.
QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio = 1.0);

// An icon made of several sizes of the same picture, each the one for the
// device pixel ratio.
QIcon LoadIcon(std::initializer_list<QString> resources, qreal devicePixelRatio = 1.0);

}  // namespace toolkit
