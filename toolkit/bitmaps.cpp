#include "bitmaps.h"

namespace toolkit {

QPixmap LoadBitmap(int number) { return LoadPicture(QStringLiteral(":/globes/%1.bmp").arg(number)); }

QPixmap LoadPicture(const QString& resource) {
    QPixmap picture;
    if (!picture.load(resource)) return QPixmap();
    return picture;
}

QIcon LoadIcon(std::initializer_list<QString> resources) {
    QIcon icon;
    for (const QString& resource : resources) icon.addFile(resource);
    return icon;
}

}  // namespace toolkit
