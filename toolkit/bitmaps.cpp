#include "bitmaps.h"

#include <QImageReader>

namespace toolkit {

namespace {

// The ratio of the pictures made for a screen: 1 or 2.
qreal PictureRatio(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2.0 : 1.0; }

// Reads a picture past Qt's pixmap cache (QPixmap::load would keep every
// picture ever read, so each hour's globe would stay in memory for good).
bool ReadPicture(const QString& resource, QPixmap& picture) {
    QImage image = QImageReader(resource).read();
    if (image.isNull()) return false;
    picture = QPixmap::fromImage(std::move(image));
    return !picture.isNull();
}

}  // namespace

QString PictureFor(const QString& resource, qreal devicePixelRatio) {
    if (PictureRatio(devicePixelRatio) == 1.0) return resource;
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = resource.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash) return resource + QStringLiteral("@2x");
    return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

QPixmap LoadBitmap(int number, qreal devicePixelRatio) {
    return LoadPicture(QStringLiteral(":/globes/%1.bmp").arg(number), devicePixelRatio);
}

QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio) {
    QPixmap picture;
    const qreal ratio = PictureRatio(devicePixelRatio);
    if (ratio != 1.0 && ReadPicture(PictureFor(resource, devicePixelRatio), picture)) {
        picture.setDevicePixelRatio(ratio);
        return picture;
    }
    if (!ReadPicture(resource, picture)) return QPixmap();
    return picture;
}

QIcon LoadIcon(std::initializer_list<QString> resources, qreal devicePixelRatio) {
    QIcon icon;
    for (const QString& resource : resources) {
        if (PictureRatio(devicePixelRatio) == 1.0) {
            icon.addFile(resource);
            continue;
        }
        const QPixmap picture = LoadPicture(resource, devicePixelRatio);
        if (!picture.isNull()) icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace toolkit
