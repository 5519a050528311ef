#include "bitmaps.h"

#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <array>
#include <cstring>

namespace toolkit {

namespace {

// The ratio of the pictures made for a screen: 1 or 2.
qreal PictureRatio(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2.0 : 1.0; }

// Reads a picture past Qt's pixmap cache (QPixmap::load would keep every
// picture ever read, so each hour's globe would stay in memory for good).
// A bitmap of 16 colours (4 bits a pixel, as the map is made), stored as it
// is among the resources, read in one pass from the
// palette into the screen's own format: QImageReader would read it in its
// own format first, and QPixmap convert it afterwards, at twice the size
// three times the work. Null for anything else, which is then read as usual.
QImage ReadPaletteBitmap(const QString& resource) {
    const QResource file(resource);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression) return {};
    const auto* data = reinterpret_cast<const uchar*>(file.data());
    const qint64 size = file.size();
    constexpr qint64 kInfoAt = 14, kInfoSize = 40;
    if (data == nullptr || size < kInfoAt + kInfoSize || data[0] != 'B' || data[1] != 'M') return {};
    const auto u16 = [data](qint64 at) { return qFromLittleEndian<quint16>(data + at); };
    const auto u32 = [data](qint64 at) { return qFromLittleEndian<quint32>(data + at); };
    const qint64 pixelsAt = u32(10), infoSize = u32(kInfoAt);
    const qint32 width = static_cast<qint32>(u32(kInfoAt + 4)), height = static_cast<qint32>(u32(kInfoAt + 8));
    const int bits = u16(kInfoAt + 14);
    const quint32 compression = u32(kInfoAt + 16), used = u32(kInfoAt + 32);
    if (infoSize < kInfoSize || u16(kInfoAt + 12) != 1 || bits != 4 || compression != 0 ||
        width <= 0 || width > 16384 || height == 0 || height < -16384 || height > 16384)
        return {};
    const qint64 colours = used == 0 ? 16 : used;
    const qint64 paletteAt = kInfoAt + infoSize;
    const qint64 rows = height < 0 ? -qint64{height} : height;
    const qint64 stride = (qint64{width} * 4 + 31) / 32 * 4;
    if (colours > 16 || paletteAt + 4 * colours > pixelsAt || pixelsAt + stride * rows > size)
        return {};
    std::array<QRgb, 16> palette;
    palette.fill(qRgb(0, 0, 0));  // an index past the palette's colours: black
    for (qint64 at = 0; at < colours; ++at) {
        const uchar* entry = data + paletteAt + 4 * at;  // blue, green, red, unused
        palette[static_cast<std::size_t>(at)] = qRgb(entry[2], entry[1], entry[0]);
    }
    QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull()) return {};
    // Two pixels a byte, the left one in the high half: each byte's pair of
    // colours, worked out once.
    std::array<std::array<QRgb, 2>, 256> pairOf;
    for (std::size_t byte = 0; byte < pairOf.size(); ++byte) pairOf[byte] = {palette[byte >> 4], palette[byte & 0x0F]};
    for (qint64 row = 0; row < rows; ++row) {
        // Rows are stored from the bottom up, unless the height is negative.
        const uchar* in = data + pixelsAt + stride * (height > 0 ? rows - 1 - row : row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(row)));
        const qint32 pairs = width / 2;
        for (qint32 at = 0; at < pairs; ++at) std::memcpy(out + 2 * at, pairOf[in[at]].data(), sizeof(QRgb) * 2);
        if (width % 2 != 0) out[width - 1] = palette[in[pairs] >> 4];
    }
    return image;
}

bool ReadPicture(const QString& resource, QPixmap& picture) {
    QImage image = ReadPaletteBitmap(resource);
    if (image.isNull()) {
        // The kind is the name's: guessing it would load every image plugin
        // installed, to ask each one.
        const QByteArray kind = QFileInfo(resource).suffix().toLatin1();
        QImageReader reader(resource, kind);
        reader.setAutoDetectImageFormat(kind.isEmpty());
        image = reader.read();
    }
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
