#include "sunposition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace timecalc {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Days from day 0 of SerialDate to the epoch J2000.0 (1 January 2000, 12:00).
constexpr double kJ2000 = 36526.5;

// An angle in degrees brought into [-180:180).
double Wrapped(double degrees) {
    const double turned = std::fmod(degrees + 180, 360);
    return (turned < 0 ? turned + 360 : turned) - 180;
}

}  // namespace

SunPosition SunPositionAt(SerialDate gmtNow) {
    const double days = gmtNow - kJ2000;  // days from J2000.0, GMT taken for TT
    const double meanLongitude = 280.460 + 0.9856474 * days;  // degrees
    const double meanAnomaly = (357.528 + 0.9856003 * days) * kDegree;
    const double eclipticLongitude =
        (meanLongitude + 1.915 * std::sin(meanAnomaly) + 0.020 * std::sin(2 * meanAnomaly)) * kDegree;
    const double obliquity = (23.439 - 0.0000004 * days) * kDegree;

    const double rightAscension =
        std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude), std::cos(eclipticLongitude)) / kDegree;
    SunPosition sun;
    sun.declination = std::asin(std::sin(obliquity) * std::sin(eclipticLongitude)) / kDegree;
    // The mean sun runs along the equator at the mean longitude; the true sun
    // is ahead of it by the difference of the two right ascensions.
    sun.equationOfTime = Wrapped(meanLongitude - rightAscension) * 4;  // 4 minutes of time a degree
    // Apparent solar time is noon where the sun is overhead.
    const double gmtHours = (gmtNow - std::floor(gmtNow)) * 24;
    sun.subsolarLongitude = Wrapped((12 - gmtHours - sun.equationOfTime / 60) * 15);
    return sun;
}

double SunAltitude(const SunPosition& sun, double latitude, double longitude) {
    const double hourAngle = (longitude - sun.subsolarLongitude) * kDegree;
    const double sine = SinSunAltitude(std::sin(latitude * kDegree), std::cos(latitude * kDegree),
                                       std::sin(sun.declination * kDegree), std::cos(sun.declination * kDegree),
                                       std::cos(hourAngle));
    return std::asin(std::clamp(sine, -1.0, 1.0)) / kDegree;
}

}  // namespace timecalc
