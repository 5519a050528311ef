// Pictures carried inside the program as Qt resources: the numbered globe
// bitmaps, the map and the icons.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace toolkit {

// Numbered bitmap resource n (":/globes/<n>.bmp"); a null pixmap when there
// is none with that number.
QPixmap LoadBitmap(int number);

// A picture by its resource path (":/map.bmp"); null when missing.
QPixmap LoadPicture(const QString& resource);

// An icon made of several sizes of the same picture.
QIcon LoadIcon(std::initializer_list<QString> resources);

}  // namespace toolkit
