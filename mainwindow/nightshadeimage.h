// The map's night shading as an image to lay over the map picture: black at
// each pixel's darkening (an alpha-only image), at the shading's resolution.
#pragma once

#include <QImage>

#include "windowlogic/nightshade.h"

namespace mainwindow {

// `scale` is the shading's device pixels per map pixel; the image carries it
// as its device pixel ratio, so it covers the 600 x 300 map pixels of the
// world rows at any scale.
QImage NightShadeImage(const windowlogic::NightShade& shade, qreal scale);

}  // namespace mainwindow
