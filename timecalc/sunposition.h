// The sun's place in the sky for a GMT moment, by the low-precision formulas
// of the astronomical almanacs (mean longitude and anomaly, one equation of
// centre, the obliquity of the ecliptic): good to about 0.01 degree in
// declination and a few seconds of time in the equation of time between 1950
// and 2050, far finer than a map pixel. Refraction and the sun's radius are
// left out: the altitude is that of the sun's centre from the Earth's centre.
#pragma once

#include <concepts>
#include <cstdint>
#include <numbers>

namespace timecalc {

// Radians in a degree: degrees * kRadiansPerDegree is the angle in radians.
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

struct SunPosition {
    double declination = 0;        // degrees north of the equator [-23.44:23.44]
    double equationOfTime = 0;     // minutes, apparent minus mean solar time [-15:17]
    double subsolarLongitude = 0;  // degrees east [-180:180), where the sun is overhead
};

// The sun at an instant (GMT seconds, instant.h). The time from J2000.0
// (2000-01-01 12:00 GMT) and the time of day are counted in whole seconds and
// only then turned into fractions, so they are as exact as a double holds.
// SunPositionAt(std::int64_t{1782043200}), 2026-06-21 12:00 GMT: declination
// 23.44, equation of time -1.8 minutes, subsolar longitude 0.46 (the sun
// crosses the Greenwich meridian at 12:01:50 GMT); on 3 November at 12:00 GMT:
// -15.15, +16.4 minutes, -4.11.
SunPosition SunPositionAt(std::int64_t gmtSeconds);
// A day count (a SerialDate) or any other floating moment is no instant: it
// would silently become that many seconds.
template <std::floating_point Moment>
SunPosition SunPositionAt(Moment) = delete;

// The sun's altitude above the horizon, degrees [-90:90], at a place
// (latitude north and longitude east, degrees).
double SunAltitude(const SunPosition& sun, double latitude, double longitude);

// The sine of that altitude from its parts, for callers that sweep many
// places and keep the sines and cosines of rows and columns:
//   sin(altitude) = sin(latitude) sin(declination)
//                 + cos(latitude) cos(declination) cos(hour angle)
// with the hour angle the place's longitude less the subsolar longitude.
inline double SinSunAltitude(double sinLatitude, double cosLatitude, double sinDeclination, double cosDeclination,
                             double cosHourAngle) {
    return sinLatitude * sinDeclination + cosLatitude * cosDeclination * cosHourAngle;
}

}  // namespace timecalc
