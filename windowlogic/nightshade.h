// The night side of the world map: how much each pixel of the map's world
// rows is darkened for a given position of the sun. Lit pixels (the sun at or
// above the horizon at the pixel's centre) are left as they are; through civil
// twilight (the sun 0 to 6 degrees below the horizon) the darkening grows with
// the sun's depth; beyond it every pixel is darkened alike. The label strip
// under the world rows is not part of the shading. Each pixel's position
// comes from the map's projection (mapprojection.h).
#pragma once

#include <cstdint>
#include <vector>

#include "mapprojection.h"
#include "timecalc/sunposition.h"

namespace windowlogic {

// Darkening of full night: the opacity of black laid over the map [0:255].
inline constexpr std::uint8_t kNightDarkening = 150;
// Depth of the sun below the horizon where civil twilight ends, degrees.
inline constexpr double kTwilightDepth = 6;

class NightShade {
public:
    // The shading for the sun at `scale` device pixels per map pixel (1 on
    // ordinary screens, 2 on sharp ones): round(600 * scale) columns by
    // round(300 * scale) rows; device pixel (c, r) is judged at its centre,
    // map position ((c + 0.5) / scale, (r + 0.5) / scale). The sun's altitude
    // is worked out as sin(latitude) sin(declination) + cos(latitude)
    // cos(declination) cos(hour angle), with one term per row and one per
    // column, so a shading costs one multiply-add a pixel.
    NightShade(const timecalc::SunPosition& sun, double scale);

    int Width() const { return width_; }    // device pixels
    int Height() const { return height_; }  // device pixels
    // Darkening of device pixel (column, row) [0:kNightDarkening]; 0 is lit.
    std::uint8_t At(int column, int row) const {
        return darkening_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(column)];
    }
    // Row by row, Width() bytes a row.
    const std::uint8_t* Data() const { return darkening_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> darkening_;
};

}  // namespace windowlogic
