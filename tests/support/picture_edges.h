// How a picture was made: drawn at its own pixels, or blown up from a picture
// of half its size.
#pragma once

#include <QImage>

namespace testsupport {

// Places where the colour changes between an odd column and the one before:
// none on a picture blown up from half its size.
inline int EdgesAtOddColumns(const QImage& image) {
    int edges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); x += 2)
            if (image.pixel(x, y) != image.pixel(x - 1, y)) ++edges;
    return edges;
}

}  // namespace testsupport
