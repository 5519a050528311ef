/*
 * Fills one byte per device pixel with how much night darkens it, from the sun's subsolar
 * longitude and declination. The cosine of the hour angle is worked out once per column, and the
 * sine and cosine of latitude once per row. The inner loop is then one SinSunAltitude call per
 * pixel, and only twilight pixels take an arcsine.
 */
#include "nightshade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace windowlogic {

namespace {


}  // namespace

NightShade::NightShade(const timecalc::SunPosition& sun, double scale) {
    // A scale that is zero, negative, NaN or infinite falls back to 1; the negated comparison is
    // what catches NaN.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    // Scale 2 gives 1200 x 600; the max keeps at least one pixel each way for a tiny scale.
    width_ = std::max(1, static_cast<int>(std::lround(kMapWidth * scale)));
    height_ = std::max(1, static_cast<int>(std::lround(kWorldRows * scale)));
    darkening_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);

    std::vector<double> cosHourAngle(static_cast<std::size_t>(width_));
    for (int column = 0; column < width_; ++column) {
        // At scale 2, column 0 is judged at map x 0.25, longitude -172.5 + 0.15 = -172.35.
        const double longitude = LongitudeOfMapX((column + 0.5) / scale);
        cosHourAngle[static_cast<std::size_t>(column)] = std::cos((longitude - sun.subsolarLongitude) * timecalc::kRadiansPerDegree);
    }
    const double sinDeclination = std::sin(sun.declination * timecalc::kRadiansPerDegree);
    const double cosDeclination = std::cos(sun.declination * timecalc::kRadiansPerDegree);
    const double twilightEnd = std::sin(-kTwilightDepth * timecalc::kRadiansPerDegree);  // sine of the altitude, negative

    for (int row = 0; row < height_; ++row) {
        const double latitude = LatitudeOfMapY((row + 0.5) / scale) * timecalc::kRadiansPerDegree;
        const double sinLatitude = std::sin(latitude);
        const double cosLatitude = std::cos(latitude);
        std::uint8_t* out = darkening_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
        for (int column = 0; column < width_; ++column) {
            const double sinAltitude = timecalc::SinSunAltitude(sinLatitude, cosLatitude, sinDeclination, cosDeclination,
                                                                cosHourAngle[static_cast<std::size_t>(column)]);
            if (sinAltitude >= 0) continue;  // lit
            // twilightEnd is sin(-6°) ≈ -0.1045; any altitude at or below it is full night.
            if (sinAltitude <= twilightEnd) {
                out[column] = kNightDarkening;
            } else {  // twilight: a band a few pixels wide, so the arcsine is cheap here
                const double depth = -std::asin(sinAltitude) / timecalc::kRadiansPerDegree;
                // The sun 3 degrees down gives round(150 * 3 / 6) = 75, half of full night's
                // darkening.
                out[column] = static_cast<std::uint8_t>(std::lround(kNightDarkening * depth / kTwilightDepth));
            }
        }
    }
}

}  // namespace windowlogic
