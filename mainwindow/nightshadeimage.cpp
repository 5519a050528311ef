/*
 * Copies the shading's bytes row by row into an alpha-only image that carries the given device
 * pixel ratio.
 */
#include "nightshadeimage.h"

#include <cstring>

namespace mainwindow {

QImage NightShadeImage(const windowlogic::NightShade& shade, qreal scale) {
    QImage image(shade.Width(), shade.Height(), QImage::Format_Alpha8);
    // A null image, for example one of zero size, is returned as it is.
    if (image.isNull()) return image;
    const auto width = static_cast<std::size_t>(shade.Width());
    for (int row = 0; row < shade.Height(); ++row)
        std::memcpy(image.scanLine(row), shade.Data() + static_cast<std::size_t>(row) * width, width);
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace mainwindow
